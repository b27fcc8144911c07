#pragma once

#include <string>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

class TutorialMarker;
class UIButtonComponent;

// Tags an element for a running tutorial, adding the components it misses: what
// TutorialModel's AddTutorialMarkerComponent and AddTutorialButtonMarkerComponent do, for the
// views below the tutorial model.
class TutorialMarkers {
public:
    static TutorialMarker& AddMarker(engine::SceneObject& target, const std::string& marker);
    // A marker with a button handler bound to `button`; the pointer points at `pointer`, else
    // at the button, else at the target.
    static TutorialMarker& AddButtonMarker(engine::SceneObject& target, UIButtonComponent* button, const std::string& marker,
                                           engine::Transform* pointer = nullptr);
};

}  // namespace campfire
