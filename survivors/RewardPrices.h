#pragma once

#include "units/ai/tasks/rewards/IRewardPrices.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class SurvivorsModel;

class ISurvivorGearBonuses;

// The survivors model's answers for the reward tasks below it; the enemy-loot boost is the
// equipped gear's (1 while no gear binds its bonuses).
class RewardPrices : public IRewardPrices {
public:
    explicit RewardPrices(engine::di::Injector& injector);

    std::optional<double> ReferencePrice() const override;
    float LootLuck() const override;
    float EnemyLootBoost() const override;

private:
    SurvivorsModel& _survivors;
    const ISurvivorGearBonuses* _gear = nullptr;
};

}  // namespace campfire
