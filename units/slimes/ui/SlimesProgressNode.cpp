/*
 * Switches a node between its pending and its completed object and remembers the choice for
 * IsCompleted.
 */
#include "units/slimes/ui/SlimesProgressNode.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

void SlimesProgressNode::ReadFields(SlimesProgressNode& c, const engine::ComponentFields& f) {
    f.ReadRef("_activeState", c._activeState);
    f.ReadRef("_completedState", c._completedState);
    f.ReadRef("_activeBridge", c._activeBridge);
    f.ReadRef("_completedBridge", c._completedBridge);
}

void SlimesProgressNode::SetCompleted(bool isCompleted) {
    // Stored even when neither object is wired. The two bridges are not touched here.
    _completed = isCompleted;
    if (_activeState) _activeState->SetActive(!isCompleted);
    if (_completedState) _completedState->SetActive(isCompleted);
}

}  // namespace campfire
