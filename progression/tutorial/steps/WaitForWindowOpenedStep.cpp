/*
 * Subscribes to one of two window events and finishes on the first window whose class name
 * matches.
 */
#include "progression/tutorial/steps/WaitForWindowOpenedStep.h"

#include <typeinfo>

#include "engine/di/Injector.h"
#include "ui/components/TypeName.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void WaitForWindowOpenedStep::Inject(engine::di::Injector& injector) { _windows = injector.TryGet<WindowsService>(); }

void WaitForWindowOpenedStep::Start() {
    if (!_windows) return;
    // Both events need the same type, so that the choice yields a reference to the service's own
    // event.
    auto& event = _waitForAnimation ? _windows->OnWindowOpened : _windows->OnWindowStartOpening;
    _opened = event.Subscribe([this](AWindowBase& window) {
        if (TypeName::Of(typeid(window)) != _windowType) return;
        _opened.Reset();
        FinishStep();
    });
}

}  // namespace campfire
