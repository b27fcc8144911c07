/*
 * Repeats the click while a press lasts, using one routine per press and a shared flag that tells
 * it to end. The release sets the flag, and clicks itself if the routine has not clicked yet.
 */
#include "ui/buttons/ButtonHoldClickStrategy.h"

#include <algorithm>

#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void ButtonHoldClickStrategy::OnPointerDown() {
    if (!CanClick()) return;
    if (_cancellationToken) *_cancellationToken = true;
    _cancellationToken = std::make_shared<bool>(false);
    StopRoutine();
    // The routine holds its own reference, so the flag outlives the reset in Dispose.
    auto cancelled = _cancellationToken;
    _pointerClick = _buttonComponent.StartRoutine([this, cancelled]() -> engine::Routine {
        SetCanClick(false);
        // Local to the press, so speeding up starts over each time: 0.5 s, then 0.45, then 0.405,
        // down to 0.067.
        float interval = _delayInvokeTime;
        _clickInited = false;
        while (true) {
            if (_onPreClick) _onPreClick();
            co_await engine::WaitRealtime{interval};
            if (!*cancelled) {
                interval = std::max(kMinimalDelay, interval * kAcceleration);
                if (_onClicked) _onClicked();
                _clickInited = true;
            }
            // Checked again because the click callback may itself have cancelled the press.
            if (*cancelled) {
                SetCanClick(true);
                co_return;
            }
        }
    });
}

void ButtonHoldClickStrategy::OnPointerUp() {
    if (_cancellationToken) *_cancellationToken = true;
    if (!_clickInited && _onClicked) _onClicked();
    // The next press starts a new count.
    _clickInited = true;
}

void ButtonHoldClickStrategy::Dispose() {
    AButtonClickStrategy::Dispose();
    if (_cancellationToken) *_cancellationToken = true;
    _cancellationToken.reset();
}

}  // namespace campfire
