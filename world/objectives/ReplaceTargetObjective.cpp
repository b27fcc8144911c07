#include "world/objectives/ReplaceTargetObjective.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"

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
    if (instant || !_brokendBridge || !_brokendBridge->ActiveSelf()) {
        ShowBuilt(true);
        return;
    }
    // The broken target pops out, then the built one pops in.
    engine::SceneObject* built = _buildedBridge;
    if (built) built->SetActive(false);
    const auto alive = std::weak_ptr<int>(_alive);
    TweenExtensions::DoHideFancy(*_brokendBridge, kPopOutTime, [built, alive] {
        if (!alive.expired() && built) TweenExtensions::DoShowFancy(*built, kPopInTime, nullptr);
    });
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
