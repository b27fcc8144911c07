#pragma once

#include "units/ai/tasks/rewards/IRewardPrices.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class SurvivorsModel;

// The survivors model's answers for the reward tasks below it. No gear benefit reaches the
// island yet, so the enemy-loot boost reads 1.
class RewardPrices : public IRewardPrices {
public:
    explicit RewardPrices(engine::di::Injector& injector);

    std::optional<double> ReferencePrice() const override;
    float LootLuck() const override;
    float EnemyLootBoost() const override { return 1.f; }

private:
    SurvivorsModel& _survivors;
};

}  // namespace campfire
