#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class GachaCharRenderController;

// The pointer handler on the raw image that shows the gear preview: a press hands the first
// touch to the controller and every frame of the hold its new position, so a drag turns the hero.
class GachaPlayerPreview : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Template field: "_renderer", the controller (usually handed over by Init instead).
    static void ReadFields(GachaPlayerPreview& c, const engine::ComponentFields& f);

    GachaCharRenderController* _renderer = nullptr;
    bool pointeDown = false;

    // Takes the controller with the pointer released; null lets go of it.
    void Init(GachaCharRenderController* renderer);
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // The first touch in canvas pixels; (0, 0) without one.
    glm::vec3 GetInputPosition() const;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace campfire
