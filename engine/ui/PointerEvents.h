#pragma once

#include <glm/vec2.hpp>

namespace engine {

class SceneObject;

// One finger's press as the UI event system follows it from down to up. Positions in canvas
// pixels.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.f, 0.f};
    glm::vec2 pressPosition{0.f, 0.f};
    glm::vec2 delta{0.f, 0.f};  // since the last event of this finger
    SceneObject* hit = nullptr;           // topmost raycast target under the finger now
    SceneObject* pressed = nullptr;       // what took the press (down or click handler)
    SceneObject* dragged = nullptr;       // what takes the drag, if anything
    bool dragging = false;
    bool eligibleForClick = true;  // false once a drag began
    double pressTime = 0.0;        // unscaled seconds
};

// Components implement the events they want; the event system sends each to the nearest
// enabled handler at or above the touched element.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
