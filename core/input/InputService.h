#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "core/input/ClickInfo.h"
#include "core/input/InputState.h"
#include "engine/core/Event.h"
#include "engine/di/View.h"
#include "engine/ui/UiEventSystem.h"

namespace campfire {

class BackButtonPressedSignal;

// Turns the engine's touches into a one-finger touch (drag), a two-finger pinch and clicks on
// the world (a touch that neither began over the interface nor became a pinch), and the back
// key into BackButtonPressedSignal. Runs once per frame. Positions are canvas pixels.
//
// The desktop has no second finger: a wheel notch or ctrl-drag (the engine's pinch events)
// holds two virtual fingers round the pointer for a moment, their distance scaled by each
// event, so the pinch machine runs the same way.
class InputService : public engine::di::View {
public:
    static constexpr int kUiLayer = 5;
    // The virtual fingers of a desktop pinch: their starting spread (screen widths) and how
    // long they stay down after the last wheel event.
    static constexpr float kVirtualSpread = 0.25f;
    static constexpr float kVirtualHold = 0.2f;

    engine::Event<> OnTouchStateUpdate;
    engine::Event<> OnTouchMoveProgress;
    engine::Event<> OnPinchStateUpdate;
    engine::Event<> OnPinchMoveProgress;
    engine::Event<ClickInfo> OnTryClick;

    InputState TouchState() const { return _touchState; }
    InputState PinchState() const { return _pinchState; }
    glm::vec2 LastScreenPosition() const { return _lastScreenPosition; }
    glm::vec2 LastScreenTouchPosition() const { return _lastScreenTouchPosition; }
    glm::vec2 LastScreenReleasePosition() const { return _lastScreenReleasePosition; }
    bool ScreenCurrentlyTouched() const { return IsScreenTouched(); }
    bool IsScreenTouched() const { return !Touches().empty(); }
    float PinchDelta() const { return GetPinchDelta(); }
    float GetPinchDelta() const;
    glm::vec2 GetTouchSpot() const;

    bool CheckTouchOverUI();
    // Every UI element under the first touch; true when one of them is on layer 5, 6 or 31.
    bool TryGetTouchedUIObjects(std::vector<engine::RaycastHit>& result) const;
    // Presses `target` (or the nearest parent with a click handler): down, up, click.
    void TryTriggerTouchForObject(engine::SceneObject* target);

    // One frame of the machines; Update calls it.
    void Tick();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Update() override { Tick(); }

private:
    std::vector<glm::vec2> Touches() const;
    void Transition(InputState& state, bool flag, engine::Event<>& update, engine::Event<>& progress);
    double Now() const;
    void FollowVirtualPinch();
    // A finger came down after a lift within this frame's events (two quick taps in one long
    // frame).
    bool PressedAgainAfterALift() const;

    BackButtonPressedSignal* _backButtonPressedSignal = nullptr;
    InputState _touchState = InputState::None;
    glm::vec2 _lastScreenPosition{0.f, 0.f};
    glm::vec2 _lastScreenTouchPosition{0.f, 0.f};
    glm::vec2 _lastScreenReleasePosition{0.f, 0.f};
    float _touckStart = 0.f;
    float _touckEnd = 0.f;
    InputState _pinchState = InputState::None;
    std::array<glm::vec2, 2> _pinchStartPositions{};
    std::array<glm::vec2, 2> _pinchCurrentPositions{};
    std::vector<engine::RaycastHit> _raycastResults;
    bool _lastTouchOverUI = false;
    bool _lastAnyTouch = false;
    bool _clickBroken = false;

    bool _virtualPinch = false;
    glm::vec2 _virtualCenter{0.f, 0.f};
    float _virtualSpread = 0.f;  // canvas pixels
    double _virtualLast = 0.0;
};

}  // namespace campfire
