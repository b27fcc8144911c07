/*
 * Runs one delayed click at a time. With a delay of 0.2 s, a tap at 0 clicks at 0.2, and one at
 * 0.1 is dropped.
 */
#include "ui/buttons/ButtonSingleClickStrategy.h"

#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void ButtonSingleClickStrategy::OnPointerClick() {
    if (!CanClick()) return;
    StopRoutine();
    _pointerClick = _buttonComponent.StartRoutine([this]() -> engine::Routine {
        SetCanClick(false);
        if (_onPreClick) _onPreClick();
        co_await engine::WaitRealtime{_delayInvokeTime};
        if (_onClicked) _onClicked();
        SetCanClick(true);
    });
}

}  // namespace campfire
