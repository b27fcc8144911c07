#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// Drags its content inside the viewport (its own rectangle when none is set). Let go, the
// content keeps its speed, slowing by decelerationRate per second (inertia); dragged past an
// edge it follows with growing resistance and springs back over about `elasticity` seconds
// (Elastic), stops at the edge (Clamped) or goes anywhere (Unrestricted). A content smaller
// than the viewport rests where its pivot puts it. Normalised position: x 0 left .. 1 right,
// y 0 bottom .. 1 top.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<glm::vec2> valueChanged;  // the normalised position, when the content moved

    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0.f, 0.f}; }
    bool IsDragging() const { return _dragging; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // One frame of inertia and springing back (what LateUpdate does).
    void Step(float seconds);
    // How far the content (moved by `delta`) must move to sit inside its bounds.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;

protected:
    void LateUpdate() override;

private:
    render::Rect ViewRect() const;
    glm::vec2 InContentSpace(glm::vec2 canvasPoint) const;
    void SetContentPosition(glm::vec2 position);

    bool _dragging = false;
    glm::vec2 _pointerStart{0.f, 0.f};
    glm::vec2 _contentStart{0.f, 0.f};
    glm::vec2 _velocity{0.f, 0.f};
    glm::vec2 _previous{0.f, 0.f};
    bool _hasPrevious = false;
};

}  // namespace engine
