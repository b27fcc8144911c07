#include "core/input/InputService.h"

#include <variant>

#include <glm/geometric.hpp>

#include "core/input/BackButtonPressedSignal.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/WorldTapTarget.h"

namespace campfire {

void InputService::Inject(engine::di::Injector& injector) {
    _backButtonPressedSignal = &injector.Get<BackButtonPressedSignal>();
}

double InputService::Now() const { return GetRuntime().Time().UnscaledTime(); }

std::vector<glm::vec2> InputService::Touches() const {
    std::vector<glm::vec2> out;
    for (const auto& t : GetRuntime().Input().Touches().Touches()) out.push_back(t.position);
    if (_virtualPinch && out.empty()) {
        const glm::vec2 half{_virtualSpread * 0.5f, 0.f};
        out.push_back(_virtualCenter - half);
        out.push_back(_virtualCenter + half);
    }
    return out;
}

void InputService::FollowVirtualPinch() {
    auto& runtime = GetRuntime();
    const float width = runtime.UiEvents().Screen().canvasSize.x;
    for (const auto& e : runtime.Input().FrameEvents()) {
        const auto* pinch = std::get_if<engine::input::PinchEvent>(&e);
        if (!pinch || !(pinch->scaleDelta > 0.f)) continue;
        if (!_virtualPinch) {
            _virtualPinch = true;
            _virtualCenter = pinch->center;
            _virtualSpread = kVirtualSpread * width;
        } else {
            // Spreading the fingers zooms in: the distance grows with the factor.
            _virtualSpread = std::clamp(_virtualSpread * pinch->scaleDelta, 1.f, width * 4.f);
        }
        _virtualLast = Now();
    }
    if (_virtualPinch && Now() - _virtualLast > kVirtualHold) _virtualPinch = false;
}

bool InputService::PressedAgainAfterALift() const {
    bool lifted = false;
    for (const auto& e : GetRuntime().Input().FrameEvents()) {
        const auto* pointer = std::get_if<engine::input::PointerEvent>(&e);
        if (!pointer) continue;
        if (pointer->phase == engine::input::PointerEvent::Phase::Up) lifted = true;
        if (pointer->phase == engine::input::PointerEvent::Phase::Down && lifted) return true;
    }
    return false;
}

float InputService::GetPinchDelta() const {
    return glm::distance(_pinchStartPositions[0], _pinchStartPositions[1]) -
           glm::distance(_pinchCurrentPositions[0], _pinchCurrentPositions[1]);
}

glm::vec2 InputService::GetTouchSpot() const {
    const auto touches = Touches();
    return touches.empty() ? glm::vec2{0.f, 0.f} : touches.front();
}

bool InputService::CheckTouchOverUI() { return TryGetTouchedUIObjects(_raycastResults); }

bool InputService::TryGetTouchedUIObjects(std::vector<engine::RaycastHit>& result) const {
    result.clear();
    const auto touches = Touches();
    if (touches.empty()) return false;
    auto& runtime = GetRuntime();
    runtime.UiEvents().RaycastAll(runtime.Scenes(), touches.front(), result);
    for (const auto& hit : result) {
        // The interface layers; a canvas element on any other layer (a world-space label, say)
        // lets the touch through to the map.
        const int layer = hit.object->Layer();
        if (layer == kUiLayer || layer == 6 || layer == 31) return true;
        // A world button over a figure takes its own taps.
        if (hit.interactable && engine::WorldTapTarget::Takes(*hit.object)) return true;
    }
    return false;
}

void InputService::TryTriggerTouchForObject(engine::SceneObject* target) {
    auto* click = engine::UiEventSystem::FindHandler<engine::IPointerClickHandler>(target);
    if (!click) return;
    auto* component = dynamic_cast<engine::Component*>(click);
    engine::SceneObject* handlerObject = component ? &component->Object() : target;
    engine::PointerEventData data;
    data.hit = data.pressed = handlerObject;
    if (auto* down = engine::UiEventSystem::FindHandler<engine::IPointerDownHandler>(handlerObject)) {
        engine::PointerEventData d = data;
        down->OnPointerDown(d);
    }
    if (auto* up = engine::UiEventSystem::FindHandler<engine::IPointerUpHandler>(handlerObject)) {
        engine::PointerEventData d = data;
        up->OnPointerUp(d);
    }
    engine::PointerEventData d = data;
    click->OnPointerClick(d);
}

void InputService::Transition(InputState& state, bool flag, engine::Event<>& update, engine::Event<>& progress) {
    switch (state) {
        case InputState::None:
            if (flag) {
                state = InputState::Begin;
                update.Raise();
            }
            break;
        case InputState::Begin:
            if (flag) {
                state = InputState::Progress;
                update.Raise();
                progress.Raise();
            } else {
                state = InputState::Ended;
                update.Raise();
            }
            break;
        case InputState::Progress:
            if (flag) {
                progress.Raise();
            } else {
                state = InputState::Ended;
                update.Raise();
            }
            break;
        case InputState::Ended:
            state = flag ? InputState::Begin : InputState::None;
            update.Raise();
            break;
    }
}

void InputService::Tick() {
    auto& runtime = GetRuntime();
    // 1. The back key.
    if (runtime.Input().BackPressed() && _backButtonPressedSignal) _backButtonPressedSignal->Dispatch();

    FollowVirtualPinch();
    // A lift and a new press in one frame: the machines see this frame untouched and the new
    // touch begin in the next (the finger is still down then). Read as held, the finger would
    // jump from the last tap to the new one: a drag of the camera instead of two taps.
    const auto touches = PressedAgainAfterALift() ? std::vector<glm::vec2>{} : Touches();

    // 2. The first touch of a sequence decides whether it began over the interface.
    if (touches.empty()) {
        _lastAnyTouch = false;
    } else {
        _lastScreenPosition = touches.front();
        if (!_lastAnyTouch) {
            _lastAnyTouch = true;
            _lastTouchOverUI = TryGetTouchedUIObjects(_raycastResults);
        }
    }

    // 3. One finger: the touch (drag) machine.
    bool isTouch = touches.size() == 1;
    if (isTouch) _lastScreenPosition = touches.front();
    if (_touchState == InputState::None) isTouch = isTouch && !_lastTouchOverUI;
    Transition(_touchState, isTouch, OnTouchStateUpdate, OnTouchMoveProgress);
    if (_touchState == InputState::Begin) {
        _lastScreenTouchPosition = _lastScreenPosition;
        _touckStart = static_cast<float>(Now());
    } else if (_touchState == InputState::Ended) {
        _lastScreenReleasePosition = _lastScreenPosition;
        _touckEnd = static_cast<float>(Now());
    }

    // 4. Two fingers: the pinch machine, in screen widths.
    bool isPinch = touches.size() == 2;
    if (isPinch) {
        _pinchStartPositions = _pinchCurrentPositions;
        _pinchCurrentPositions = {touches[0], touches[1]};
        _clickBroken = true;
        float width = runtime.UiEvents().Screen().canvasSize.x;
        if (!(width > 0.f)) width = 1.f;
        for (auto& p : _pinchCurrentPositions) p /= width;
    }
    if (_pinchState == InputState::None) {
        isPinch = isPinch && !_lastTouchOverUI;
        _pinchStartPositions = _pinchCurrentPositions;
    }
    Transition(_pinchState, isPinch, OnPinchStateUpdate, OnPinchMoveProgress);

    // 5. A click: a single touch ended, never pinched, not begun over the interface.
    if (!_clickBroken && !_lastTouchOverUI && _touchState == InputState::Ended && _pinchState == InputState::None &&
        OnTryClick.HasSubscribers()) {
        OnTryClick.Raise(ClickInfo{_lastScreenTouchPosition, _lastScreenReleasePosition, _touckEnd - _touckStart});
    }

    // 6. The pinch's veto on clicks lasts until every finger is up.
    if (_clickBroken && touches.empty()) _clickBroken = false;
}

}  // namespace campfire
