/*
 * Serves four survivor factors by forwarding each call to the benefits of the injected gear model;
 * no value is stored here.
 */
#include "pickaxe/gacha/SurvivorGearBonuses.h"

#include "engine/di/Injector.h"
#include "pickaxe/gacha/GachaItemsModel.h"

namespace campfire {

// The model is kept by reference, so it has to outlive this object.
SurvivorGearBonuses::SurvivorGearBonuses(engine::di::Injector& injector) : _gear(injector.Get<GachaItemsModel>()) {}

float SurvivorGearBonuses::SurvivorCapacityBoost() const { return _gear.BenefitsEffects().SurvivorCapacityBoost(); }
float SurvivorGearBonuses::SurvivorResourcePerTimeBoost() const { return _gear.BenefitsEffects().SurvivorResourcePerTimeBoost(); }
float SurvivorGearBonuses::BoostCollectTime() const { return _gear.BenefitsEffects().BoostCollectTime(); }
float SurvivorGearBonuses::BoostEnemyLoot() const { return _gear.BenefitsEffects().BoostEnemyLoot(); }

}  // namespace campfire
