#pragma once

#include "units/ai/tasks/campfire/IUnitHealBoosts.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class RewardedCarouselModel;
class SurvivorsModel;

// The survivors' heal factor from the craft upgrades and the carousel's heal bonus, for the
// healing at the campfire.
class UnitHealBoosts : public IUnitHealBoosts {
public:
    explicit UnitHealBoosts(engine::di::Injector& injector);

    float SurvivorHealBoost() const override;
    float HealSpeedBonusTime() const override;
    float HealSpeedMultiplier() const override;

private:
    SurvivorsModel& _survivors;
    RewardedCarouselModel& _carousel;
};

}  // namespace campfire
