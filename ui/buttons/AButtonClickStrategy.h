#pragma once

#include <functional>

#include "engine/routines/Routine.h"

namespace campfire {

class UIButtonComponent;

// Decides when a button fires its pre-click and its click. Owned by its button, which hosts its
// timed routines (real time, so buttons work while the game is paused).
class AButtonClickStrategy {
public:
    AButtonClickStrategy(UIButtonComponent& button, std::function<void()> onClicked, float delay, std::function<void()> onPreClick);
    virtual ~AButtonClickStrategy() = default;
    AButtonClickStrategy(const AButtonClickStrategy&) = delete;
    AButtonClickStrategy& operator=(const AButtonClickStrategy&) = delete;

    virtual bool CanClick() const { return _canClick; }
    virtual void SetCanClick(bool value) { _canClick = value; }
    virtual void SetDelay(float delay) { _delayInvokeTime = delay; }
    float Delay() const { return _delayInvokeTime; }
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}
    // Cancels a pending or repeating click; the button can be pressed again.
    virtual void Dispose();

protected:
    void StopRoutine();

    UIButtonComponent& _buttonComponent;
    std::function<void()> _onClicked;
    std::function<void()> _onPreClick;
    float _delayInvokeTime = 0.f;
    engine::RoutineHandle _pointerClick;

private:
    bool _canClick = true;
};

}  // namespace campfire
