#include "pickaxe/PickaxeModel.h"

#include "core/saves/SaveRangeCheck.h"

namespace campfire {

PickaxeModel::PickaxeModel(engine::di::Injector& injector) : ASavableModel(injector) {
    SavesLoad();
    CheckRanges();
}

void PickaxeModel::EnterPickaxeMode() {
    _active = true;
    OnActivityUpdated.Raise();
}

void PickaxeModel::ExitPickaxeMode() {
    _active = false;
    OnActivityUpdated.Raise();
}

bool PickaxeModel::IsPickaxeUnlocked() const { return _campfireLevel && _campfireLevel() >= kUnlockCampfireLevel; }

// Locations, levels and counts within their first values; cooldowns and upgrade times finite,
// not negative and never longer than the whole they count down from.
void PickaxeModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("PickaxeModelSave");
    check.AtLeast("loc", SaveData->CurrentLocation, PickaxeModelSave::kJungleLost);
    auto& battle = SaveData->PickaxeBattle;
    check.AtLeast("CurrentBossIndex", battle.CurrentBossIndex, 0);
    check.Time("BossCooldownTotal", battle.BossCooldownTotal);
    check.Time("BossCooldownLeft", battle.BossCooldownLeft, battle.BossCooldownTotal);
    check.AtLeast("AttemptsForCurrentBoss", battle.AttemptsForCurrentBoss, 0);
    for (auto& equip : battle.PlayerInventory) {
        check.AtLeast("Item", equip.Item, 0);
        check.AtLeast("SlotType", equip.SlotType, 0);
        check.AtLeast("ItemRarity", equip.ItemRarity, 0);
        check.AtLeast("Level", equip.Level, equip.Item == ePickaxeItems::Undefined ? 0 : 1);
        for (auto& stat : equip.ItemStats) check.Finite("Value", stat.Value);
    }
    auto& loot = SaveData->PickaxeLoot;
    check.AtLeast("LootIndex", loot.LootIndex, 0);
    check.AtLeast("PlayerLevel", loot.PlayerLevel, 1);
    check.AtLeast("PickaxeLevel", loot.PickaxeLevel, 1);
    check.Time("UpgradeTime", loot.UpgradeTime);
    check.Time("UpgradeTimeLeft", loot.UpgradeTimeLeft, loot.UpgradeTime);
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
