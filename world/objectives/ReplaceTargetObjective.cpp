#include "world/objectives/ReplaceTargetObjective.h"

#include "engine/assets/ComponentFields.h"
#include <vector>

#include "engine/nav/NavMarkers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"
#include "base/utils/YieldsUtil.h"

namespace campfire {

void ReplaceTargetObjective::ReadFields(ReplaceTargetObjective& c, const engine::ComponentFields& f) {
    BasicObjective::ReadFields(c, f);
    f.ReadObject("_brokendBridge", c._brokendBridge);
    f.ReadObject("_buildedBridge", c._buildedBridge);
}

namespace {

template <class T>
void EnableAll(engine::SceneObject* root, bool enabled) {
    if (!root) return;
    std::vector<T*> found;
    root->GetComponentsInChildren<T>(found, true);
    for (T* c : found) c->SetEnabled(enabled);
}

}  // namespace

void ReplaceTargetObjective::ShowBuilt(bool built) {
    EnableAll<engine::nav::NavObstacle>(_brokendBridge, true);
    EnableAll<engine::render::MeshRenderer>(_buildedBridge, true);
    if (_brokendBridge) _brokendBridge->SetActive(!built);
    if (_buildedBridge) _buildedBridge->SetActive(built);
}

void ReplaceTargetObjective::SetToCompleted(bool instant) {
    BasicObjective::SetToCompleted(instant);
    if (instant || !_brokendBridge || !_brokendBridge->ActiveSelf()) {
        ShowBuilt(true);
        return;
    }
    // The broken target pops out, then the built one pops in. The map is walked as built from
    // now on: the walkable surface is rebuilt at the completion, so the gate stops blocking at
    // once and the built target stands there, unseen, until its turn to show.
    EnableAll<engine::nav::NavObstacle>(_brokendBridge, false);
    engine::SceneObject* built = _buildedBridge;
    if (built) {
        built->SetActive(true);
        EnableAll<engine::render::MeshRenderer>(built, false);
    }
    TweenExtensions::DoHideFancy(*_brokendBridge, kPopOutTime, nullptr);
    if (!built) return;
    // The objective's own routine: it ends with the objective, which the built target belongs to.
    StopRoutine(_popIn);
    _popIn = StartRoutine([built]() -> engine::Routine {
        co_await YieldsUtil::Wait(kPopOutTime);
        EnableAll<engine::render::MeshRenderer>(built, true);
        TweenExtensions::DoShowFancy(*built, kPopInTime, nullptr);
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
