#pragma once

#include "units/ai/tasks/gathering/IGatheringSpeedUp.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ISurvivorCarouselBonuses;
class SurvivorsModel;

// The gathering loop's speed-up rules as the survivors model and the rewarded carousel set them.
class SurvivorGatheringSpeedUp : public IGatheringSpeedUp {
public:
    explicit SurvivorGatheringSpeedUp(engine::di::Injector& injector);

    float SpeedUpCoefficient() const override;
    float GatherSpeedBonusTime() const override;
    engine::Subscription SubscribeBonusRewardUpdated(std::function<void()> callback) override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
