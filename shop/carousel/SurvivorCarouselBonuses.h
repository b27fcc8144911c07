/*
 * Adapts the carousel model to the interface the survivors use, so that they need no knowledge of
 * the carousel itself.
 */
#pragma once

#include "survivors/ISurvivorCarouselBonuses.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class RewardedCarouselModel;

// The carousel's running boosts as the survivors read them.
class SurvivorCarouselBonuses : public ISurvivorCarouselBonuses {
public:
    explicit SurvivorCarouselBonuses(engine::di::Injector& injector);

    float GatherSpeedBonusTime() const override;
    float GatherSpeedMultiplier() const override;
    float MoveSpeedBonusTime() const override;
    float MoveSpeedMultiplier() const override;
    engine::Subscription SubscribeBonusRewardUpdate(std::function<void()> callback) override;

private:
    // Not owned, and the model must outlive this adapter, which keeps no boost values of its own.
    RewardedCarouselModel& _carousel;
};

}  // namespace campfire
