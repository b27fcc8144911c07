#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the slider's
// rectangle. The fill rectangle's anchors stretch from the start to the value, the handle's
// sit at the value. valueChanged is raised when the value really changes, not when set
// without notifying. Presses are ignored while not interactable (itself or a canvas group).
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Event<float> valueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamped(float value) const;
    void SetFromPointer(const PointerEventData& data);
    void UpdateVisuals();

    float _value = 0.f;
};

}  // namespace engine
