#include "progression/missions/kinds/NextRegionMission.h"

#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/di/Injector.h"

namespace campfire {

CraftUpgrade* NextRegionMission::FindUpgrade() {
    auto* upgrades = _injector->TryGet<CraftUpgradesModel>();
    if (!upgrades) return nullptr;
    if (CraftUpgrade* atZero = upgrades->GetCraftUpgrade(eCraftUpgradeType::NextRegion, 0)) return atZero;
    // The tree numbers its one next-region node from 1: without this the last mission could never end.
    for (CraftUpgrade* node : upgrades->Upgrades())
        if (node->Type() == eCraftUpgradeType::NextRegion) return node;
    return nullptr;
}

void NextRegionMission::Describe() { SetDescription({}); }

}  // namespace campfire
