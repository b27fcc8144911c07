/*
 * Finds or adds the tutorial components on an element and fills them in, so tagging the same
 * element again updates it instead of stacking components. AddButtonMarker builds on AddMarker,
 * adding the click handler and the pointer target.
 */
#include "ui/tutorial/TutorialMarkers.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

TutorialMarker& TutorialMarkers::AddMarker(engine::SceneObject& target, const std::string& marker) {
    auto* tag = target.GetComponent<TutorialMarker>();
    if (!tag) tag = &target.AddComponent<TutorialMarker>();
    tag->Init(marker);
    return *tag;
}

TutorialMarker& TutorialMarkers::AddButtonMarker(engine::SceneObject& target, UIButtonComponent* button, const std::string& marker,
                                                 engine::Transform* pointer) {
    // The handler first: the marker looks it up when it is first asked.
    auto* handler = target.GetComponent<TutorialButtonsHandler>();
    if (!handler) handler = &target.AddComponent<TutorialButtonsHandler>();
    // On a reused handler this changes the target, while buttons bound earlier go on delivering
    // their clicks.
    handler->SetTargetUiButtonComponent(button);
    TutorialMarker& tag = AddMarker(target, marker);
    if (!pointer && button) pointer = &button->Object().GetTransform();
    // With neither pointer nor button this stores null, and PointerTransform then falls back to
    // the marker's own transform. It also replaces a pointer left from an earlier tagging.
    tag.SetPointerTransform(pointer);
    return tag;
}

}  // namespace campfire
