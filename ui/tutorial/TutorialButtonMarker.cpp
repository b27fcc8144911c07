/*
 * Attaches a named marker to a scene object and finds it again by searching the tree below a root.
 */
#include "ui/tutorial/TutorialButtonMarker.h"

#include <vector>

#include "engine/scene/SceneObject.h"

namespace campfire {

TutorialButtonMarker& TutorialButtonMarker::Mark(engine::SceneObject& on, UIButtonComponent* button, const std::string& id) {
    auto* marker = on.GetComponent<TutorialButtonMarker>();
    // One marker is kept per object, so marking it again replaces the name and button, and the
    // earlier name is no longer found there.
    if (!marker) marker = &on.AddComponent<TutorialButtonMarker>();
    marker->MarkerId = id;
    marker->Button = button;
    return *marker;
}

TutorialButtonMarker* TutorialButtonMarker::Find(const engine::SceneObject& root, const std::string& id) {
    std::vector<TutorialButtonMarker*> markers;
    root.GetComponentsInChildren<TutorialButtonMarker>(markers, false);
    for (auto* marker : markers)
        if (marker->MarkerId == id) return marker;
    return nullptr;
}

}  // namespace campfire
