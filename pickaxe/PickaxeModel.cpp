#include "pickaxe/PickaxeModel.h"

#include <algorithm>

#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeBattleData.h"
#include "pickaxe/PickaxeLootData.h"

namespace campfire {

PickaxeModel::PickaxeModel(engine::di::Injector& injector) : ASavableModel(injector) {
    auto& configs = injector.Get<LocalConfigsService>();
    _common = configs.GetConfigFirstItem<PickaxeCommonJson>();
    _enemies = configs.GetConfigList<PickaxeEnemiesJson>();
    SavesLoad();
    Repair();
    CheckRanges();
    RecalculatePlayerLevel();
    _loot = std::make_unique<PickaxeLootData>(SaveData->PickaxeLoot);
    _boss = std::make_unique<PickaxeBattleData>(SaveData->PickaxeBattle);
    _tick = injector.Get<GameUpdateProviderService>().EveryFrame([this](float delta) { ModelTick(delta); });
}

PickaxeModel::~PickaxeModel() = default;

// What the game itself may leave in the record: no location past the last boss, a hero level of
// 0 before the first level's loot runs, an absent progress record.
void PickaxeModel::Repair() {
    if (SaveData->CurrentLocation == PickaxeModelSave::kUndefinedLocation) SaveData->CurrentLocation = PickaxeModelSave::kJungleLost;
    if (!SaveData->PickaxeLoot) SaveData->PickaxeLoot = std::make_shared<PickaxeLoot>();
    if (!SaveData->PickaxeBattle) SaveData->PickaxeBattle = std::make_shared<PickaxeBattle>();
    if (SaveData->PickaxeLoot->PlayerLevel == 0) SaveData->PickaxeLoot->PlayerLevel = 1;
}

void PickaxeModel::EnterPickaxeMode() {
    _active = true;
    CheckPlayerSlots();
    OnActivityUpdated.Raise();
}

void PickaxeModel::ExitPickaxeMode() {
    _active = false;
    OnActivityUpdated.Raise();
}

bool PickaxeModel::IsPickaxeUnlocked() const { return _campfireLevel && _campfireLevel() >= kUnlockCampfireLevel; }

const IPickaxeLootData& PickaxeModel::LootData() const { return *_loot; }
IPickaxeBattleData& PickaxeModel::BattleData() { return *_boss; }
const IPickaxeBattleData& PickaxeModel::BattleData() const { return *_boss; }

void PickaxeModel::SwitchToIdleMode() {
    _mode = ePickaxeMode::Idle;
    OnModeUpdated.Raise();
}

void PickaxeModel::SwitchToLootMode() {
    RecalculatePlayerLevel();
    _mode = ePickaxeMode::LootCollect;
    _loot->SetToCollectStage();
    OnModeUpdated.Raise();
}

void PickaxeModel::SwitchToBossFightMode() {
    _mode = ePickaxeMode::BossFight;
    _boss->SetToFightStage();
    OnModeUpdated.Raise();
}

void PickaxeModel::CheckPlayerSlots() {
    auto& inventory = SaveData->PickaxeBattle->PlayerInventory;
    for (const ePickaxeItemType type : EnumInfo<ePickaxeItemType>::Values()) {
        if (type == ePickaxeItemType::Undefined) continue;
        const bool has = std::any_of(inventory.begin(), inventory.end(), [type](const PickaxePlayerEquip& e) { return e.SlotType == type; });
        if (has) continue;
        PickaxePlayerEquip empty;
        empty.SlotType = type;
        inventory.push_back(std::move(empty));
    }
}

void PickaxeModel::EquipItem(const PickaxePlayerEquip& item) {
    auto& inventory = SaveData->PickaxeBattle->PlayerInventory;
    auto slot = std::find_if(inventory.begin(), inventory.end(), [&item](const PickaxePlayerEquip& e) { return e.SlotType == item.SlotType; });
    if (slot != inventory.end()) {
        slot->Item = item.Item;
        slot->Level = item.Level;
        slot->ItemRarity = item.ItemRarity;
        slot->ItemStats = item.ItemStats;
    }
    SavesUpdate();
    OnEquipmentUpdated.Raise();
}

// Each level takes its trigger count of loot runs more than the one before.
void PickaxeModel::RecalculatePlayerLevel() {
    auto& loot = *SaveData->PickaxeLoot;
    int sum = 0, level = 0;
    for (const auto& step : _common.PlayerLevelups) {
        sum += step.Triggers;
        if (sum > loot.LootIndex) break;
        ++level;
    }
    loot.PlayerLevel = level;
}

std::map<eUnitStats, float> PickaxeModel::GetPlayerBaseStats() const {
    std::map<eUnitStats, float> stats;
    for (const auto& s : _common.BasePlayerStat) stats[s.Stat] += s.Value;
    return stats;
}

std::map<eUnitStats, float> PickaxeModel::CalculateCurrentPlayerStats() const {
    std::map<eUnitStats, float> stats = GetPlayerBaseStats();
    for (const auto& piece : SaveData->PickaxeBattle->PlayerInventory) {
        if (piece.Item == ePickaxeItems::Undefined) continue;
        for (const auto& s : piece.ItemStats) stats[static_cast<eUnitStats>(s.Stat)] += s.Value;
    }
    return stats;
}

std::map<eUnitStats, float> PickaxeModel::CalculateCurrentBossStats() const {
    if (!_enemies) return {};
    const EnemiesInfo* last = nullptr;
    int index = 0;
    for (const auto& group : *_enemies)
        for (const auto& enemy : group.Enemies) {
            if (index++ == SaveData->PickaxeBattle->CurrentBossIndex) return enemy.Stats.Parsed;
            last = &enemy;
        }
    return last ? last->Stats.Parsed : std::map<eUnitStats, float>{};
}

void PickaxeModel::ModelTick(float delta) {
    if (!_active) return;
    if (_mode == ePickaxeMode::LootCollect && _loot->Tick(delta)) {
        if (_loot->Stage() == ePickaxeLootStage::Completed) _mode = ePickaxeMode::Idle;
        OnModeUpdated.Raise();
    }
    if (_mode == ePickaxeMode::BossFight && _boss->Tick(delta)) OnModeUpdated.Raise();
}

// Locations, levels and counts within their first values; cooldowns and upgrade times finite,
// not negative and never longer than the whole they count down from.
void PickaxeModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("PickaxeModelSave");
    check.AtLeast("loc", SaveData->CurrentLocation, PickaxeModelSave::kJungleLost);
    auto& battle = *SaveData->PickaxeBattle;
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
    auto& loot = *SaveData->PickaxeLoot;
    check.AtLeast("LootIndex", loot.LootIndex, 0);
    check.AtLeast("PlayerLevel", loot.PlayerLevel, 1);
    check.AtLeast("PickaxeLevel", loot.PickaxeLevel, 1);
    check.Time("UpgradeTime", loot.UpgradeTime);
    check.Time("UpgradeTimeLeft", loot.UpgradeTimeLeft, loot.UpgradeTime);
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
