#pragma once

#include <vector>

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class CraftUpgrade;
class CraftUpgradesModel;
class MapDepositesModel;
class ResourcesCraftingModel;
class ResourcesModel;
class SurvivorsModel;
class UpgradeCampfireSignal;

// Applies each listed node's effect: an effect record's field, a facility or a resource
// unlocked, or the campfire raised; then the tree raises the node's activation.
class ActivateCraftUpgradesCommand : public engine::di::Command {
public:
    ActivateCraftUpgradesCommand(engine::di::Injector& injector, const std::vector<const CraftUpgrade*>& upgrades);
    void Execute() override;

    // A field lowered to 1 - p/100 keeps the smaller value; raised to 1 + p/100 (or a luck to p)
    // keeps the larger: the strongest node of a kind wins in any order.
    static void Lower(float& field, float parameter);
    static void Raise(float& field, float parameter);
    static void RaiseLuck(float& field, float parameter);

private:
    void Apply(const CraftUpgrade& upgrade);
    void UnlockResource(const CraftUpgrade& upgrade);

    std::vector<const CraftUpgrade*> _upgrades;
    SurvivorsModel& _survivors;
    ResourcesCraftingModel& _crafting;
    MapDepositesModel& _deposits;
    ResourcesModel& _resources;
    CraftUpgradesModel& _craftUpgrades;
    UpgradeCampfireSignal& _upgradeCampfire;
};

}  // namespace campfire
