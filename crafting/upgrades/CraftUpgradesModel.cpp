#include "crafting/upgrades/CraftUpgradesModel.h"

#include <algorithm>
#include <map>
#include <string>

#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"

namespace campfire {

CraftUpgradesModel::CraftUpgradesModel(engine::di::Injector& injector)
    : ASavableModel(injector), _activate(injector.Get<ActivateCraftUpgradesSignal>()) {
    SavesLoad();
}

bool CraftUpgradesModel::IsPurchased(std::int32_t id) const {
    const std::string key = std::to_string(id);
    const auto& bought = SaveData->PurchasedUpgrades;
    return std::any_of(bought.begin(), bought.end(), [&](const CraftUpgradeSave& s) { return s.Id == key; });
}

void CraftUpgradesModel::MarkPurchased(std::int32_t id) {
    if (IsPurchased(id)) return;
    SaveData->PurchasedUpgrades.push_back(CraftUpgradeSave{std::to_string(id)});
    SavesUpdate();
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
