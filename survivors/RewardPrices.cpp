#include "survivors/RewardPrices.h"

#include "engine/di/Injector.h"
#include "survivors/ISurvivorGearBonuses.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

// The gear is bound above the survivors: without it, no boost.
RewardPrices::RewardPrices(engine::di::Injector& injector)
    : _survivors(injector.Get<SurvivorsModel>()), _gear(injector.TryGet<ISurvivorGearBonuses>()) {}

std::optional<double> RewardPrices::ReferencePrice() const { return _survivors.GetAvargeUpgradePrice(); }

float RewardPrices::LootLuck() const { return _survivors.CraftUpgradeEffects.SurvivorLootLuck; }

float RewardPrices::EnemyLootBoost() const { return _gear ? _gear->BoostEnemyLoot() : 1.f; }

}  // namespace campfire
