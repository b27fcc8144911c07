/*
 * Passes on the sale multiplier from the gear model's benefits, read anew on each call and never
 * stored here.
 */
#include "pickaxe/gacha/GearSalesRevenues.h"

#include "engine/di/Injector.h"
#include "pickaxe/gacha/GachaItemsModel.h"

namespace campfire {

GearSalesRevenues::GearSalesRevenues(engine::di::Injector& injector) : _gear(injector.Get<GachaItemsModel>()) {}

float GearSalesRevenues::SalesRevenues() const { return _gear.BenefitsEffects().SalesRevenues(); }

}  // namespace campfire
