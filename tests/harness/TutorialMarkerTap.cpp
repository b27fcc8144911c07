#include "tests/harness/TutorialMarkerTap.h"

#include <typeinfo>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "tests/harness/TestGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire::testing {

void TutorialMarkerTap::Tap(TestGame& game, TutorialMarker& marker) {
    // A figure on the map: through the camera's ray at the middle of what it hits.
    if (!marker.GetComponent<engine::RectTransform>()) {
        // A world button over the figure takes the tap itself.
        if (auto* handler = marker.ButtonsHandler(); handler && handler->Target() && &handler->Target()->Object() != &marker.Object()) {
            game.TapWorld(handler->Target()->Object().GetTransform().Position());
            return;
        }
        // Else the figure's tap target: its own collider or its unit's.
        auto* collider = marker.GetComponent<engine::physics::SphereCollider>();
        engine::SceneObject* owner = &marker.Object();
        if (!collider && marker.Object().Parent()) {
            collider = marker.Object().Parent()->GetComponentInChildren<engine::physics::SphereCollider>();
            if (collider) owner = &collider->Object();
        }
        const glm::vec3 local = collider ? collider->center : glm::vec3(0.f);
        game.TapWorld(glm::vec3(owner->GetTransform().WorldMatrix() * glm::vec4(local, 1.f)));
        return;
    }
    game.TapOnMarker(marker.MarkerType());
}

std::string TutorialMarkerTap::Describe(ATutorialStep* step) {
    if (!step) return "no step";
    if (auto* click = dynamic_cast<ClickOnButtonStep*>(step)) return "a click on \"" + click->MarkerType() + "\"";
    std::string name = typeid(*step).name();
    // The mangled name carries the class name after its length digits.
    const auto at = name.find_first_not_of("0123456789N");
    const auto end = name.find_last_not_of("E");
    return name.substr(at == std::string::npos ? 0 : at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

}  // namespace campfire::testing
