#include "ui/tutorial/TutorialMarkers.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void TutorialMarkers::AddButtonMarker(engine::SceneObject& target, UIButtonComponent* button, const std::string& marker,
                                      engine::Transform* pointer) {
    auto* handler = target.GetComponent<TutorialButtonsHandler>();
    if (!handler) handler = &target.AddComponent<TutorialButtonsHandler>();
    auto* tag = target.GetComponent<TutorialMarker>();
    if (!tag) tag = &target.AddComponent<TutorialMarker>();
    handler->SetTargetUiButtonComponent(button);
    tag->_marker = marker;
    tag->_pointerTransform = pointer;
}

}  // namespace campfire
