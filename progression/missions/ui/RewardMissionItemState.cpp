/*
 * Shows the reward of a met mission and keeps its bounce target punching. Setting a mission fills
 * in the icon and amount and starts a loop in which every finished cycle starts the next.
 * StopBounceAnimation breaks that loop and is also run on destruction.
 */
#include "progression/missions/ui/RewardMissionItemState.h"

#include "base/format/TextFormatterExtensions.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/missions/AMission.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void RewardMissionItemState::SetMissionData(AMission* mission, ResourcesModel* resourcesModel, bool completeOnStart) {
    MissionItemState::SetMissionData(mission, resourcesModel, completeOnStart);
    // ShowReward reads the mission without a test, so a null one has to leave here.
    if (!mission) return;
    ShowReward();
    // Ends a bounce left from an earlier mission; otherwise two loops would scale the same target.
    StopBounceAnimation();
    BounceCycle(1.5f);
}

void RewardMissionItemState::ShowReward() {
    const MissionRewardJson& reward = _mission->Reward();
    if (_rewardIcon) _rewardIcon->sprite = _rewardSprites.SpriteOf(reward, _resourcesModel);
    if (_rewardValue) _rewardValue->text = TextFormatterExtensions::exToIdleFormat(static_cast<float>(reward.Amount), 1, 1);
}

// One punch and its rest, on real time; the next cycle starts when it ends, without the first delay.
void RewardMissionItemState::BounceCycle(float delay) {
    if (!_bounceTarget) return;
    auto& t = _bounceTarget->GetTransform();
    auto& tweens = GetRuntime().Tweens();
    // Each punch starts from the full size, so no leftover scale builds up over the cycles.
    t.SetLocalScale(glm::vec3(1.f));
    _bounce = tweens.NewSequence();
    // A cycle lasts 2.6 seconds: 0.6 of punch and 2 of rest.
    _bounce.Append(tweens.PunchScale(t, glm::vec3(0.08f, 0.08f, 0.f), 0.6f, 2, 1.f)).AppendInterval(2.f);
    _bounce.SetDelay(delay).SetUnscaled(true).SetLifeObject(_bounceTarget).OnComplete([this] { BounceCycle(0.f); });
}

void RewardMissionItemState::StopBounceAnimation() {
    if (_bounce.Valid()) _bounce.Kill();
    _bounce = engine::anim::Sequence();
    // The kill can land in the middle of a punch, so the size is put back by hand.
    if (_bounceTarget) _bounceTarget->GetTransform().SetLocalScale(glm::vec3(1.f));
}

engine::Transform* RewardMissionItemState::RewardIconTransform() const { return _rewardIcon ? &_rewardIcon->GetTransform() : nullptr; }

}  // namespace campfire
