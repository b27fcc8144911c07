/*
 * Turns a list of upgrade nodes into changes on the models they affect. Execute walks the list,
 * and Apply picks by node type which effect field to change, which feature or resource to unlock,
 * or whether to signal the campfire. Numeric effects replace a field only when stronger and do not
 * add up, so applying the same node again leaves its field unchanged.
 */
#include "crafting/upgrades/ActivateCraftUpgradesCommand.h"

#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "survivors/SurvivorsModel.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

// The list is copied, but the nodes are only pointed to, so they must live until Execute has run.
ActivateCraftUpgradesCommand::ActivateCraftUpgradesCommand(engine::di::Injector& injector,
                                                           const std::vector<const CraftUpgrade*>& upgrades)
    : _upgrades(upgrades),
      _survivors(injector.Get<SurvivorsModel>()),
      _crafting(injector.Get<ResourcesCraftingModel>()),
      _deposits(injector.Get<MapDepositesModel>()),
      _resources(injector.Get<ResourcesModel>()),
      _craftUpgrades(injector.Get<CraftUpgradesModel>()),
      _upgradeCampfire(injector.Get<UpgradeCampfireSignal>()) {}

// Takes a percentage and stores a multiplier: 20 gives 0.8. Starting from a field of 1, a later
// node of 10 gives 0.9, which is not smaller, so 0.8 stays.
void ActivateCraftUpgradesCommand::Lower(float& field, float parameter) {
    const float value = parameter / -100.f + 1.f;
    if (value < field) field = value;
}

// The mirror of Lower: 25 gives 1.25, and a later 10 gives 1.1 and changes nothing.
void ActivateCraftUpgradesCommand::Raise(float& field, float parameter) {
    const float value = parameter / 100.f + 1.f;
    if (value > field) field = value;
}

// Luck is stored as the parameter itself, without conversion to a multiplier.
void ActivateCraftUpgradesCommand::RaiseLuck(float& field, float parameter) {
    if (parameter > field) field = parameter;
}

void ActivateCraftUpgradesCommand::Execute() {
    for (const auto* upgrade : _upgrades) {
        if (!upgrade) continue;
        // The effect is applied before the tree is told, so whatever reacts to the activation
        // finds the new values in place. Null entries are skipped entirely.
        Apply(*upgrade);
        _craftUpgrades.ActivateUpgrade(*upgrade);
    }
}

void ActivateCraftUpgradesCommand::Apply(const CraftUpgrade& upgrade) {
    using T = eCraftUpgradeType;
    const float p = upgrade.Parameter();
    auto& craft = _crafting.CraftUpgradeEffects();
    auto& survivor = _survivors.CraftUpgradeEffects;
    auto& deposit = _deposits.CraftUpgradeEffects();
    auto& storage = _resources.CraftUpgradeEffects();
    // There is no default branch: a type without a case changes no effect here, yet Execute still
    // activates the node.
    switch (upgrade.Type()) {
        // There is no field to compare against, so unlike the boosts each listed node of this type
        // dispatches once more.
        case T::Campfire: _upgradeCampfire.Dispatch(); break;
        case T::Refinery: _crafting.UnlockFeature(eCraftingType::Refined); break;
        case T::Workshop: _crafting.UnlockFeature(eCraftingType::Items); break;
        case T::RefinerySpeedBoost: Lower(craft.RefinerySpeedBoost, p); break;
        case T::RefineryCostDiscount: Lower(craft.RefineryCostDiscount, p); break;
        case T::RefineLuck: RaiseLuck(craft.RefineLuck, p); break;
        case T::WorkshopSpeedBoost: Lower(craft.WorkshopSpeedBoost, p); break;
        case T::WorkshopCostDiscount: Lower(craft.WorkshopCostDiscount, p); break;
        case T::CompoundLuck: RaiseLuck(craft.CompoundLuck, p); break;
        // No effect to apply; the node only gets its activation in Execute.
        case T::NextRegion: break;
        case T::HealBoost: Raise(survivor.SurvivorHealBoost, p); break;
        case T::SurvivalUpgradeDiscount: Lower(survivor.SurvivalUpgradeDiscount, p); break;
        case T::SurvivorSpeedBoost: Raise(survivor.SurvivorSpeedBoost, p); break;
        case T::SurvivorCapacityBoost: Raise(survivor.SurvivorCapacityBoost, p); break;
        case T::SurvivorCollectTimeBoost: Lower(survivor.SurvivorProcessingTimeBoost, p); break;
        case T::ResourceDepositCooldownBoost: Lower(deposit.DepositCooldownBoost, p); break;
        case T::ResourceDepositCapacityBoost:
            // Raised before ApplyCapacityBoost, which takes no argument and so has to find the new
            // value in the record.
            Raise(deposit.DepositCapacityBoost, p);
            // Deposits sit below the tree and cannot listen to it: the growth is applied here.
            _deposits.ApplyCapacityBoost();
            break;
        case T::RefinedItemsValueBoost: Raise(storage.RefinedItemsValueBoost, p); break;
        case T::CompoundItemsValueBoost: Raise(storage.CompoundItemsValueBoost, p); break;
        // The four collection nodes share one path, and the node type alone decides which resource
        // is unlocked; the parameter plays no part.
        case T::UnlockStoneCollection:
        case T::UnlockIronCollection:
        case T::UnlockFoodCollection:
        case T::UnlockHerbCollection: UnlockResource(upgrade); break;
        case T::NightZoneResist: Lower(survivor.SurvivorNightZoneResist, p); break;
        case T::LootLuck: RaiseLuck(survivor.SurvivorLootLuck, p); break;
    }
}

void ActivateCraftUpgradesCommand::UnlockResource(const CraftUpgrade& upgrade) {
    _resources.UnlockResource(CraftUpgradesModel::GetResourceTypeByUpgradeType(upgrade.Type()));
}

}  // namespace campfire
