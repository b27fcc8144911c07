/*
 * Tracks whether one craft upgrade is bought, as 0 or 1 out of 1. FindUpgrade picks the node and
 * Describe words it; both are virtual, so a subclass can change either and keep the rest. The node
 * must be found first, because Describe, Subscribe and the go button all use it.
 */
#include "progression/missions/kinds/PurchaseCraftUpgradeMission.h"

#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/di/Injector.h"

namespace campfire {

namespace {
// A missing node counts as not bought.
float Bought(const CraftUpgrade* upgrade) { return upgrade && upgrade->State() == eState::Purchased ? 1.f : 0.f; }
}  // namespace

CraftUpgrade* PurchaseCraftUpgradeMission::FindUpgrade() {
    auto* upgrades = _injector->TryGet<CraftUpgradesModel>();
    return upgrades ? upgrades->GetCraftUpgrade(_config.CraftUpgradeType, _config.TargetID) : nullptr;
}

void PurchaseCraftUpgradeMission::GetParameters() {
    _upgrade = FindUpgrade();
    // An upgrade bought before the mission began starts it at 1 of 1.
    SetParameters(Bought(_upgrade), 1);
    Describe();
    AMission::GetParameters();
}

void PurchaseCraftUpgradeMission::LoadParameters() {
    _upgrade = FindUpgrade();
    LoadState(Bought(_upgrade));
    Describe();
    AMission::LoadParameters();
}

void PurchaseCraftUpgradeMission::Describe() {
    const std::string name = _upgrade ? _upgrade->Name() : std::string();
    switch (_config.CraftUpgradeType) {
        case eCraftUpgradeType::UnlockStoneCollection:
        case eCraftUpgradeType::UnlockIronCollection:
        case eCraftUpgradeType::UnlockFoodCollection:
        // These four unlocks hand the name over for a special description; other types use it as
        // the plain description's argument.
        case eCraftUpgradeType::UnlockHerbCollection: SetSpecialDescription(name); break;
        default: SetDescription({name}); break;
    }
    if (_upgrade) SetCraftUpgradeIcon(*_upgrade);
}

void PurchaseCraftUpgradeMission::Subscribe() {
    auto* upgrades = _injector->TryGet<CraftUpgradesModel>();
    if (!upgrades || !_upgrade) return;
    _subscription = upgrades->OnUpgradePurchased.Subscribe([this](const CraftUpgrade& bought) {
        // The event reports purchases of other nodes too, so the ID has to match.
        if (bought.ID() == _upgrade->ID()) Count(1);
    });
}

void PurchaseCraftUpgradeMission::FocusOnMissionTarget() {
    auto* upgrades = _injector->TryGet<CraftUpgradesModel>();
    if (upgrades && _upgrade) upgrades->OpenCraftUpgradeWindowWithFocus(*_upgrade);
}

}  // namespace campfire
