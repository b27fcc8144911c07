#pragma once

#include <string>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// Gives an object a tutorial marker and a button handler aimed at a button, adding either
// component when it is missing.
class TutorialMarkers {
public:
    static void AddButtonMarker(engine::SceneObject& target, UIButtonComponent* button, const std::string& marker,
                                engine::Transform* pointer);
};

}  // namespace campfire
