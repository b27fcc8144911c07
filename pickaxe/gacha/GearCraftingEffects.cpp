/*
 * Reads both crafting-time factors from the injected gear model's benefits on every call and keeps
 * no copy, so a caller gets what the model reports then.
 */
#include "pickaxe/gacha/GearCraftingEffects.h"

#include "engine/di/Injector.h"
#include "pickaxe/gacha/GachaItemsModel.h"

namespace campfire {

GearCraftingEffects::GearCraftingEffects(engine::di::Injector& injector) : _gear(injector.Get<GachaItemsModel>()) {}

float GearCraftingEffects::BoostRefineryTime() const { return _gear.BenefitsEffects().BoostRefineryTime(); }
float GearCraftingEffects::BoostWorkshopTime() const { return _gear.BenefitsEffects().BoostWorkshopTime(); }

}  // namespace campfire
