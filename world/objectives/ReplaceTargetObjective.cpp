#include "world/objectives/ReplaceTargetObjective.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

void ReplaceTargetObjective::ReadFields(ReplaceTargetObjective& c, const engine::ComponentFields& f) {
    BasicObjective::ReadFields(c, f);
    f.ReadObject("_brokendBridge", c._brokendBridge);
    f.ReadObject("_buildedBridge", c._buildedBridge);
}

void ReplaceTargetObjective::ShowBuilt(bool built) {
    if (_brokendBridge) _brokendBridge->SetActive(!built);
    if (_buildedBridge) _buildedBridge->SetActive(built);
}

void ReplaceTargetObjective::SetToCompleted(bool instant) {
    BasicObjective::SetToCompleted(instant);
    ShowBuilt(true);
}

void ReplaceTargetObjective::SetToUnlocked(bool instant) {
    BasicObjective::SetToUnlocked(instant);
    ShowBuilt(false);
}

void ReplaceTargetObjective::SetToLocked() {
    BasicObjective::SetToLocked();
    ShowBuilt(false);
}

}  // namespace campfire
