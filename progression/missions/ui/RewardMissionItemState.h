#pragma once

#include <string>

#include "engine/anim/Sequence.h"
#include "progression/missions/ui/MissionRewardSprites.h"
#include "progression/missions/ui/MissionItemState.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

// The met mission: its reward and a claim button that bounces until it is tapped.
class RewardMissionItemState : public MissionItemState {
public:
    // From the template.
    engine::Image* _rewardIcon = nullptr;
    engine::Label* _rewardValue = nullptr;
    engine::SceneObject* _bounceTarget = nullptr;
    MissionRewardSprites _rewardSprites;

    void SetMissionData(AMission* mission, ResourcesModel* resourcesModel, bool completeOnStart) override;
    void StopBounceAnimation();

    engine::Transform* RewardIconTransform() const;

protected:
    void OnDestroy() override { StopBounceAnimation(); }

private:
    void ShowReward();
    void BounceCycle(float delay);

    engine::anim::Sequence _bounce;
};

}  // namespace campfire
