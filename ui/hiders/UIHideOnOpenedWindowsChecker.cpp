/*
 * Lets an element show only when each open window is on the whitelist, and looks again whenever a
 * window starts opening or has closed.
 */
#include "ui/hiders/UIHideOnOpenedWindowsChecker.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void UIHideOnOpenedWindowsChecker::InjectChecker(engine::di::Injector& injector) { _windows = &injector.Get<WindowsService>(); }

void UIHideOnOpenedWindowsChecker::CheckConditions() {
    if (!_windows || !_windows->IsAnyWindowOpened()) {
        SetHideState(true);
        return;
    }
    // One unlisted window is enough to hide. With whitelist {"A"}, A alone keeps the element
    // shown, while A and B together hide it.
    for (const auto& name : _windows->GetOpenedWindowsNameList())
        if (std::find(_whitelist.begin(), _whitelist.end(), name) == _whitelist.end()) {
            SetHideState(false);
            return;
        }
    SetHideState(true);
}

void UIHideOnOpenedWindowsChecker::Subscribe() {
    if (!_windows) return;
    // The window passed in is ignored; the result rests on the service's list at that moment.
    _opening = _windows->OnWindowStartOpening.Subscribe([this](AWindowBase&) { CheckConditions(); });
    _closed = _windows->OnWindowClosed.Subscribe([this](AWindowBase&) { CheckConditions(); });
}

void UIHideOnOpenedWindowsChecker::Unsubscribe() {
    if (!_windows) return;
    _opening.Reset();
    _closed.Reset();
}

}  // namespace campfire
