/*
 * Gathers the healing factors from two models, reading the current values on each call and storing
 * none.
 */
#include "shop/carousel/UnitHealBoosts.h"

#include "engine/di/Injector.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

UnitHealBoosts::UnitHealBoosts(engine::di::Injector& injector)
    : _survivors(injector.Get<SurvivorsModel>()), _carousel(injector.Get<RewardedCarouselModel>()) {}

float UnitHealBoosts::SurvivorHealBoost() const { return _survivors.CraftUpgradeEffects.SurvivorHealBoost; }
float UnitHealBoosts::HealSpeedBonusTime() const { return _carousel.BoostedStats().HealSpeedBonusTime; }
// Stays at the last granted value once the time reaches 0, so it counts only while
// HealSpeedBonusTime is above 0.
float UnitHealBoosts::HealSpeedMultiplier() const { return _carousel.BoostedStats().HealSpeedMultiplier; }

}  // namespace campfire
