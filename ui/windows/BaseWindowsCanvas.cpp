/*
 * Moves windows between an active and a disabled holder and runs their show and hide steps. Each
 * step either waits for the tween the window returns or, when none is running, sets the end pose
 * and finishes inside the call. Both paths run the caller's callback first and raise the window's
 * event second, so a caller must be ready for its callback before ShowWindow or HideWindow
 * returns.
 */
#include "ui/windows/BaseWindowsCanvas.h"

#include "engine/scene/SceneObject.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void BaseWindowsCanvas::Inject(engine::di::Injector& injector) { _windowsService = &injector.Get<WindowsService>(); }

void BaseWindowsCanvas::Start() {
    if (_windowsService) _windowsService->RegisterCanvas(*this);
}

void BaseWindowsCanvas::OnDestroy() {
    if (_windowsService) _windowsService->UnregisterCanvas(*this);
}

engine::SceneObject* BaseWindowsCanvas::ActiveHolder() const { return _activeWindows ? _activeWindows : &Object(); }
engine::SceneObject* BaseWindowsCanvas::DisabledHolder() const { return _disabledWindows ? _disabledWindows : &Object(); }

void BaseWindowsCanvas::ShowWindow(AWindowBase& window, std::function<void()> onCompleteShow) {
    window.Object().SetParent(ActiveHolder());
    // Without a request the window opens at once, whereas HideWindow animates in that case.
    const bool animated = window.RequestArgs && window.RequestArgs->ShowWithAnimation;
    engine::anim::Tween tween = animated ? window.ShowAnimation() : engine::anim::Tween{};
    if (tween.IsActive()) {
        AWindowBase* w = &window;
        tween.OnComplete([w, onCompleteShow = std::move(onCompleteShow)] {
            // AWindowAnimated sets its opened flag on the event below, so this callback still sees
            // the flag's earlier value.
            if (onCompleteShow) onCompleteShow();
            w->CompleteShowEvent.Raise();
        });
        return;
    }
    window.ResetToOpened();
    if (onCompleteShow) onCompleteShow();
    window.CompleteShowEvent.Raise();
}

void BaseWindowsCanvas::HideWindow(AWindowBase& window, std::function<void()> onCompleteHide) {
    const bool animated = !(window.RequestArgs && window.RequestArgs->HideInstantly);
    engine::anim::Tween tween = animated ? window.HideAnimation() : engine::anim::Tween{};
    if (tween.IsActive()) {
        AWindowBase* w = &window;
        tween.OnComplete([w, onCompleteHide = std::move(onCompleteHide)] {
            if (onCompleteHide) onCompleteHide();
            w->CompleteHideEvent.Raise();
        });
        return;
    }
    // An instant close still stops a show that is playing.
    if (!animated) window.KillShow();
    window.ResetToClosed();
    if (onCompleteHide) onCompleteHide();
    window.CompleteHideEvent.Raise();
}

void BaseWindowsCanvas::MoveToDisabled(AWindowBase& window) { window.Object().SetParent(DisabledHolder()); }

}  // namespace campfire
