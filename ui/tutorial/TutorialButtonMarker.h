#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class UIButtonComponent;

// A fixed name on the element a running tutorial wants pressed, and the button that press
// goes to. Tutorials find the element by the name.
class TutorialButtonMarker : public engine::Component {
public:
    std::string MarkerId;
    UIButtonComponent* Button = nullptr;

    // Puts a marker on the object (or reuses the one there) with that name and button.
    static TutorialButtonMarker& Mark(engine::SceneObject& on, UIButtonComponent* button, const std::string& id);
    // The first active marker of that name under the root; null when none.
    static TutorialButtonMarker* Find(const engine::SceneObject& root, const std::string& id);
};

}  // namespace campfire
