#include "survivors/RewardPrices.h"

#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

RewardPrices::RewardPrices(engine::di::Injector& injector) : _survivors(injector.Get<SurvivorsModel>()) {}

std::optional<double> RewardPrices::ReferencePrice() const { return _survivors.GetAvargeUpgradePrice(); }

float RewardPrices::LootLuck() const { return _survivors.CraftUpgradeEffects.SurvivorLootLuck; }

}  // namespace campfire
