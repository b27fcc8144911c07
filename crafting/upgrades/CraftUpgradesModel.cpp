#include "crafting/upgrades/CraftUpgradesModel.h"

#include <map>

#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"

namespace campfire {

CraftUpgradesModel::CraftUpgradesModel(engine::di::Injector& injector)
    : ASavableModel(injector), _activate(injector.Get<ActivateCraftUpgradesSignal>()) {
    SavesLoad();
}

void CraftUpgradesModel::MarkPurchased(std::int32_t id) {
    if (SaveData->Purchased.insert(id).second) SavesUpdate();
}

void CraftUpgradesModel::RecalculateUpgradesEffectsOnStart() {
    std::map<eCraftUpgradeType, const CraftUpgrade*> highest;
    for (const auto& upgrade : _upgrades) {
        if (upgrade.OneTime || !IsPurchased(upgrade.Id)) continue;
        auto& best = highest[upgrade.Type];
        if (!best || upgrade.Level > best->Level) best = &upgrade;
    }
    for (const auto& [type, upgrade] : highest) _activate.Dispatch(*upgrade);
}

}  // namespace campfire
