/*
 * Holds the expedition's state: the mode, the loot run, the boss fight, worn gear, the pickaxe
 * upgrade and the boss cooldown. Construction loads configs and the save, mends the save, then
 * subscribes to the frame update, which drives ModelTick. From there the loot and fight timers
 * advance while the expedition is active, and their ends dispatch signals or raise events. Upgrade
 * and cooldown countdowns live in the save record and run in any mode. Most changes to saved
 * progress end in SavesUpdate, after which listeners are told.
 */
#include "pickaxe/PickaxeModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/analytics/AnalyticsModel.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "pickaxe/PickaxeBattleData.h"
#include "pickaxe/PickaxeLootData.h"
#include "pickaxe/commands/PickaxeBossDefeatSignal.h"
#include "pickaxe/commands/PickaxeBossVictorySignal.h"
#include "pickaxe/commands/PickaxeLootRewardSignal.h"
#include "pickaxe/commands/PickaxeStartIdleSignal.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace {

// A signal that is not bound is skipped, so the model also works where the command sequences are
// absent.
template <class S>
void Dispatch(engine::di::Injector& injector) {
    if (auto* signal = injector.TryGet<S>()) signal->Dispatch();
}

}  // namespace

// Stats that CalculatePowerLevel leaves out of its bonus sum. The list is built on first use.
const std::vector<eUnitStats>& PickaxeModel::NON_STANDART_STATS() {
    using S = eUnitStats;
    static const std::vector<eUnitStats> stats{S::Undefined, S::Speed,     S::CritMultiplier, S::Gather,
                                               S::Capacity,  S::Range,     S::AggroRange,     S::Processing};
    return stats;
}

// The order matters: configs first, since CheckRanges takes its limits from them, then the save,
// and the frame subscription after the state it ticks exists.
PickaxeModel::PickaxeModel(engine::di::Injector& injector) : ASavableModel(injector), _injector(injector) {
    auto& configs = injector.Get<LocalConfigsService>();
    _upgrades = configs.GetConfigList<PickaxePickUpgradesJson>();
    _dropChances = configs.GetConfigList<PickaxePickDropChancesJson>();
    _generation = configs.GetConfigFirstItem<PickaxeLootGenerationJson>();
    _lootBase = configs.GetConfigList<PickaxeLootBaseJson>();
    _enemies = configs.GetConfigList<PickaxeEnemiesJson>();
    _common = configs.GetConfigFirstItem<PickaxeCommonJson>();
    SavesLoad();
    // Must come before CheckRanges, which dereferences the loot and battle records that Repair
    // creates when they are absent.
    Repair();
    CheckRanges();
    // Built after Repair, which may replace the record pointers. The loot view shares its record
    // with the save, so a countdown changed in SaveData shows through LootData at once.
    _loot = std::make_unique<PickaxeLootData>(SaveData->PickaxeLoot);
    _boss = std::make_unique<PickaxeBattleData>(SaveData->PickaxeBattle);
    // The hero level is derived from LootIndex, so whatever level the save held is overwritten
    // here.
    RecalculatePlayerLevel();
    // Past the last boss is where a player who beat them all stands; further than that only a
    // shorter boss list puts a save. The index is kept (a longer list may come back), and said.
    if (const int bosses = EnemiesCount(); SaveData->PickaxeBattle->CurrentBossIndex > bosses)
        engine::log::Info("PICKAXE :: the saved boss index " + std::to_string(SaveData->PickaxeBattle->CurrentBossIndex) + " is past the " +
                          std::to_string(bosses) + " configured bosses; the last boss's stats serve");
    // May be null; ReportFight checks it before use.
    _analytics = injector.TryGet<AnalyticsModel>();
    // This callback and the storage one below capture this, so the model must stay at its address
    // while they are subscribed.
    _tick = injector.Get<GameUpdateProviderService>().EveryFrame([this](float delta) { ModelTick(delta); });
    if (auto* storage = injector.TryGet<StorageModel>())
        _picks = storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            if (item == eStorageItem::Pickaxe) OnPicksAmountUpdated.Raise();
        });
}

// Defined here, where the types behind _loot and _boss are complete, as destroying them requires.
PickaxeModel::~PickaxeModel() = default;

// What the game itself may leave in the record: no location past the last boss, a hero level of
// 0 before the first level's loot runs, an absent progress record.
void PickaxeModel::Repair() {
    // These values are mended without going through SaveRangeCheck, so ordinary leftovers of play
    // do not reach its report.
    if (SaveData->CurrentLocation == PickaxeModelSave::kUndefinedLocation) SaveData->CurrentLocation = PickaxeModelSave::kJungleLost;
    if (!SaveData->PickaxeLoot) SaveData->PickaxeLoot = std::make_shared<PickaxeLoot>();
    if (!SaveData->PickaxeBattle) SaveData->PickaxeBattle = std::make_shared<PickaxeBattle>();
    if (SaveData->PickaxeLoot->PickaxeLevel <= 0) SaveData->PickaxeLoot->PickaxeLevel = 1;
    if (SaveData->PickaxeLoot->PlayerLevel <= 0) SaveData->PickaxeLoot->PlayerLevel = 1;
}

// The slots are filled before the event is raised, so listeners find an inventory entry for every
// slot type. EquipItem relies on this too, since it adds no slots itself.
void PickaxeModel::EnterPickaxeMode() {
    _active = true;
    CheckInventory();
    CheckPlayerSlots();
    OnActivityUpdated.Raise();
}

// The mode and its timers are left as they are. A loot run or fight stands still, because
// ModelTick skips both while inactive, and goes on after the next entry.
void PickaxeModel::ExitPickaxeMode() {
    _active = false;
    OnActivityUpdated.Raise();
}

// Without a level source set, the expedition counts as locked.
bool PickaxeModel::IsPickaxeUnlocked() const { return _campfireLevel && _campfireLevel() >= kUnlockCampfireLevel; }

const IPickaxeLootData& PickaxeModel::LootData() const { return *_loot; }
IPickaxeBattleData& PickaxeModel::BattleData() { return *_boss; }
const IPickaxeBattleData& PickaxeModel::BattleData() const { return *_boss; }

void PickaxeModel::SwitchToIdleMode() {
    _mode = ePickaxeMode::Idle;
    OnModeUpdated.Raise();
}

void PickaxeModel::SwitchToLootMode() {
    // Brought up to date before the run starts, so the roll reads the hero level that matches the
    // current LootIndex.
    RecalculatePlayerLevel();
    _mode = ePickaxeMode::LootCollect;
    _loot->SetToCollectStage();
    OnModeUpdated.Raise();
}

void PickaxeModel::SwitchToBossFightMode() {
    _mode = ePickaxeMode::BossFight;
    // Arms the completion check in TickFight again. Left true from the last fight, it would make
    // the end of this one go unnoticed.
    _fightHandled = false;
    _boss->SetToFightStage();
    OnModeUpdated.Raise();
}

// The generator reads LootIndex to choose the fixed starting loot, so a piece must be rolled
// before this call to belong to the current run.
void PickaxeModel::MoveLootIndex() {
    ++SaveData->PickaxeLoot->LootIndex;
    RecalculatePlayerLevel();
    SavesUpdate();
}

// The count builds up over defeats by the same boss; ReportFight clears it on a win.
void PickaxeModel::IncreaseBossFightAttempts() {
    ++SaveData->PickaxeBattle->AttemptsForCurrentBoss;
    SavesUpdate();
}

// The index counts from 0: with 10 bosses, index 9 still has one to fight and index 10 has none.
bool PickaxeModel::HasMoreEmenies() const { return SaveData->PickaxeBattle->CurrentBossIndex < EnemiesCount(); }

void PickaxeModel::CheckInventory() {
    // A record read without the list already holds an empty one.
    if (SaveData->PickaxeBattle->PlayerInventory.empty()) SaveData->PickaxeBattle->PlayerInventory.clear();
}

// Adds an entry for each slot type that has none and leaves existing ones alone, so repeated calls
// change nothing. It may grow the vector, so references into the inventory do not survive it.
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

// Puts the piece into the slot of its type and overwrites what was worn there; the old piece is
// not kept. An inventory without that slot stays as it is.
void PickaxeModel::EquipItem(const PickaxePlayerEquip& item) {
    auto& inventory = SaveData->PickaxeBattle->PlayerInventory;
    auto slot = std::find_if(inventory.begin(), inventory.end(), [&item](const PickaxePlayerEquip& e) { return e.SlotType == item.SlotType; });
    // A roll of a rarity the catalogue has no items of is no piece: it never takes the place of
    // one worn.
    if (item.Item == ePickaxeItems::Undefined) {
        engine::log::Info("PICKAXE :: a looted roll without an item is not worn");
        slot = inventory.end();
    }
    if (slot != inventory.end()) {
        // Fields are copied into the existing entry, so the order of the slots does not change.
        slot->Item = item.Item;
        slot->Level = item.Level;
        slot->ItemRarity = item.ItemRarity;
        slot->ItemStats = item.ItemStats;
    }
    // Save and event also follow when nothing was put on, so the event alone does not prove that
    // the gear changed.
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

PickaxeModel::Stats PickaxeModel::GetPlayerBaseStats() const {
    Stats stats;
    // Adding instead of assigning lets several entries for one stat sum up, starting from 0.
    for (const auto& s : _common.BasePlayerStat) stats[s.Stat] += s.Value;
    return stats;
}

PickaxeModel::Stats PickaxeModel::CalculateCurrentPlayerStats() const {
    Stats stats = GetPlayerBaseStats();
    for (const auto& piece : SaveData->PickaxeBattle->PlayerInventory) {
        // An empty slot adds nothing, whatever stats its entry may hold.
        if (piece.Item == ePickaxeItems::Undefined) continue;
        for (const auto& s : piece.ItemStats) stats[static_cast<eUnitStats>(s.Stat)] += s.Value;
    }
    return stats;
}

// A preview of the totals as if newItem were worn; the inventory is not touched. The new piece
// replaces the entry of its own slot, so without such an entry it has no effect on the result.
PickaxeModel::Stats PickaxeModel::CalculateCurrentPlayerStats(const PickaxePlayerEquip& newItem) const {
    Stats stats = GetPlayerBaseStats();
    for (const auto& piece : SaveData->PickaxeBattle->PlayerInventory) {
        const PickaxePlayerEquip& worn = piece.SlotType == newItem.SlotType ? newItem : piece;
        if (worn.Item == ePickaxeItems::Undefined) continue;
        for (const auto& s : worn.ItemStats) stats[static_cast<eUnitStats>(s.Stat)] += s.Value;
    }
    return stats;
}

PickaxeModel::Stats PickaxeModel::GetItemBaseStats(ePickaxeRarity rarity) const {
    // Health and Damage are present in the result even when the config is missing or has no record
    // for this rarity.
    Stats stats{{eUnitStats::Health, 0.f}, {eUnitStats::Damage, 0.f}};
    if (!_lootBase) return stats;
    const auto base = std::find_if(_lootBase->begin(), _lootBase->end(), [rarity](const PickaxeLootBaseJson& b) { return b.Rarity == rarity; });
    if (base == _lootBase->end()) return stats;
    for (const auto& bonus : base->Bonus)
        if (bonus.BaseValue > 0.f) stats[bonus.Stat] += bonus.BaseValue;
    return stats;
}

// Health counts once and damage sixfold. The remaining stats are read as percentages that raise
// the damage part alone. Health 100, damage 10 and one such stat of 20 give 100 + 60 * 1.2 = 172.
float PickaxeModel::CalculatePowerLevel(const Stats& stats) const {
    const auto& skip = NON_STANDART_STATS();
    float health = 0.f, damage = 0.f, extra = 0.f;
    for (const auto& [stat, value] : stats) {
        if (stat == eUnitStats::Health) health = value;
        else if (stat == eUnitStats::Damage) damage = value;
        else if (std::find(skip.begin(), skip.end(), stat) == skip.end()) extra += 0.01f * value;
    }
    return health + 6.f * damage * (1.f + extra);
}

int PickaxeModel::EnemiesCount() const {
    int count = 0;
    if (_enemies)
        for (const auto& group : *_enemies) count += static_cast<int>(group.Enemies.size());
    return count;
}

// Treats the groups as one long list. With groups of 3 and 2, index 4 becomes 4 - 3 = 1, the
// second boss of the second group, and index 5 returns null. On null the location is not written,
// so callers set their own default first. The pointer leads into the config list and is not the
// caller's to free.
const EnemiesInfo* PickaxeModel::EnemyAt(int index, ePickaxeLocations* location) const {
    if (!_enemies || index < 0) return nullptr;
    for (const auto& group : *_enemies) {
        if (index < static_cast<int>(group.Enemies.size())) {
            if (location) *location = static_cast<ePickaxeLocations>(group.MapID);
            return &group.Enemies[static_cast<std::size_t>(index)];
        }
        index -= static_cast<int>(group.Enemies.size());
    }
    return nullptr;
}

PickaxeModel::Stats PickaxeModel::CalculateCurrentBossStats() const {
    if (const EnemiesInfo* enemy = EnemyAt(SaveData->PickaxeBattle->CurrentBossIndex)) return enemy->Stats.Parsed;
    if (!_enemies) return {};
    // Past the end of the list the last boss serves. The search runs backwards because the final
    // groups may be empty.
    for (auto group = _enemies->rbegin(); group != _enemies->rend(); ++group)
        if (!group->Enemies.empty()) return group->Enemies.back().Stats.Parsed;
    return {};
}

std::map<ePickaxeRarity, float> PickaxeModel::GetRarityChancesForPickaxe() const {
    return GetPickaxeDropsAtLevel(SaveData->PickaxeLoot->PickaxeLevel);
}

// The level itself is the index: element 0 serves level 0 only; the last serves every level past it.
std::map<ePickaxeRarity, float> PickaxeModel::GetPickaxeDropsAtLevel(int level) const {
    std::map<ePickaxeRarity, float> chances;
    if (!_dropChances) return chances;
    for (const auto& record : *_dropChances) {
        // An empty row would make the last index -1, below the clamp's lower bound. Its rarity
        // gets no entry at all.
        if (record.DropChanceAtLevel.empty()) continue;
        const int last = static_cast<int>(record.DropChanceAtLevel.size()) - 1;
        // With five values, level 2 reads the third one and level 7 stops at the fifth.
        chances[record.Rarity] = record.DropChanceAtLevel[static_cast<std::size_t>(std::clamp(level, 0, last))];
    }
    return chances;
}

// A level without its own record falls back to the first one, and a missing or empty list gives a
// default-made result.
PickUpgradeInfo PickaxeModel::GetPickaxeUpgradeData() const {
    if (!_upgrades || _upgrades->empty()) return {};
    const int level = SaveData->PickaxeLoot->PickaxeLevel;
    const auto it = std::find_if(_upgrades->begin(), _upgrades->end(), [level](const PickaxePickUpgradesJson& u) { return u.PickaxeLevel == level; });
    return it != _upgrades->end() ? it->Upgrade : _upgrades->front().Upgrade;
}

int PickaxeModel::GetMaxPickaxeLevel() const {
    int max = 1;
    if (_upgrades)
        for (const auto& u : *_upgrades) max = std::max(max, u.PickaxeLevel);
    // A record describes the step up from its level, so a highest record of 9 means the pickaxe
    // can reach 10.
    return max + 1;
}

// Checks neither the highest level nor a running upgrade, so callers must. A call during an
// upgrade starts the countdown over.
void PickaxeModel::StartPickaxeUpgrade() {
    auto& loot = *SaveData->PickaxeLoot;
    // Total and time left start equal, which puts UpgradeProgress at 0.
    loot.UpgradeTime = loot.UpgradeTimeLeft = GetPickaxeUpgradeData().Time;
    SavesUpdate();
    OnPickaxeUpgrade.Raise();
}

// Leaves about one frame of time instead of ending the upgrade here, so the level-up, the save and
// the event all come from the usual path in TickUpgrade. The small minimum keeps the time above 0
// when no frame has passed yet, since TickUpgrade takes 0 as no upgrade.
void PickaxeModel::SkipPickaxeUpgrade() {
    auto& loot = *SaveData->PickaxeLoot;
    if (loot.UpgradeTimeLeft > 0.f) loot.UpgradeTimeLeft = std::max(_lastDelta, 1e-6f);
}

void PickaxeModel::ReduceUpgradeTime(float seconds) {
    auto& loot = *SaveData->PickaxeLoot;
    if (loot.UpgradeTimeLeft <= 0.f) return;
    // Stops just above 0 so that a later tick ends the upgrade and grants the level. Cutting 60
    // seconds from 30 leaves 0.01; a plain 0 would read as no upgrade and the level would be lost.
    loot.UpgradeTimeLeft = std::max(0.01f, loot.UpgradeTimeLeft - seconds);
    SavesUpdate();
}

void PickaxeModel::ReduceBossCooldownTime(float seconds) {
    auto& battle = *SaveData->PickaxeBattle;
    if (battle.BossCooldownLeft <= 0.f) return;
    // The same small rest as for the upgrade: the tick that uses it up clears the total and raises
    // the cooldown event.
    battle.BossCooldownLeft = std::max(0.01f, battle.BossCooldownLeft - seconds);
    SavesUpdate();
}

// Loot and fight advance only while the expedition is active, but the upgrade and the cooldown run
// regardless. The delta is kept for SkipPickaxeUpgrade.
void PickaxeModel::ModelTick(float delta) {
    _lastDelta = delta;
    if (_active) {
        if (_mode == ePickaxeMode::LootCollect) TickLoot(delta);
        // The mode is read again, so a fight started by a handler during TickLoot gets its first
        // tick in this same frame.
        if (_mode == ePickaxeMode::BossFight) TickFight(delta);
    }
    if (TickUpgrade(delta)) OnPickaxeUpgrade.Raise();
    if (TickCooldown(delta)) OnPickaxeBossCooldown.Raise();
}

// Time spent away moves only the two saved countdowns. Their results are dropped, so no event is
// raised, though a finished timer is still saved. One call completes at most one upgrade, however
// long the absence.
void PickaxeModel::OfflineTick(float seconds) {
    TickUpgrade(seconds);
    TickCooldown(seconds);
}

void PickaxeModel::TickLoot(float delta) {
    if (!_loot->Tick(delta)) return;
    // The signal goes out before the mode event, so listeners of OnModeUpdated see whatever its
    // handlers have already changed.
    if (_loot->Stage() == ePickaxeLootStage::Reward) Dispatch<PickaxeLootRewardSignal>(_injector);
    // The mode returns to Idle before listeners are told, so they do not read a finished run as
    // still collecting.
    if (_loot->Stage() == ePickaxeLootStage::Completed) _mode = ePickaxeMode::Idle;
    OnModeUpdated.Raise();
}

void PickaxeModel::TickFight(float delta) {
    if (_boss->Tick(delta)) OnModeUpdated.Raise();
    // Once per fight: a completed fight pays or waits only once, also if the mode stayed.
    if (_boss->Stage() == ePickaxeBossStage::Completed && !_fightHandled) {
        // Set before the call, because a handler inside it may start a new fight, which clears the
        // flag. Setting it afterwards would mark that new fight as already handled.
        _fightHandled = true;
        OnFightCompleted();
    }
}

// The countdowns themselves are not saved every frame: the general save on pause, focus loss and
// quit writes them; the end of a timer is saved at once.
bool PickaxeModel::TickUpgrade(float delta) {
    auto& loot = *SaveData->PickaxeLoot;
    if (loot.UpgradeTimeLeft <= 0.f) return false;
    loot.UpgradeTimeLeft -= delta;
    if (loot.UpgradeTimeLeft > 0.f) return false;
    loot.UpgradeTimeLeft = loot.UpgradeTime = 0.f;
    ++loot.PickaxeLevel;
    SavesUpdate();
    return true;
}

// Works like TickUpgrade, but its end just clears the wait. True comes once, and later calls stop
// at the first check.
bool PickaxeModel::TickCooldown(float delta) {
    auto& battle = *SaveData->PickaxeBattle;
    if (battle.BossCooldownLeft <= 0.f) return false;
    battle.BossCooldownLeft -= delta;
    if (battle.BossCooldownLeft > 0.f) return false;
    battle.BossCooldownLeft = battle.BossCooldownTotal = 0.f;
    SavesUpdate();
    return true;
}

// State is changed and saved before the signals go out, so their handlers find the cooldown or the
// next boss already in place. A result that is neither win nor loss leads straight to the idle
// signal, which follows in every case.
void PickaxeModel::OnFightCompleted() {
    const ePickaxeBattleResult result = _boss->Result();
    if (result == ePickaxeBattleResult::Defeat) {
        ReportFight(false);
        SetBossCooldown();
        Dispatch<PickaxeBossDefeatSignal>(_injector);
    } else if (result == ePickaxeBattleResult::Victory) {
        // Must come before MoveToNextBoss, which raises the index that the report sends.
        ReportFight(true);
        MoveToNextBoss();
        Dispatch<PickaxeBossVictorySignal>(_injector);
    }
    Dispatch<PickaxeStartIdleSignal>(_injector);
}

void PickaxeModel::ReportFight(bool won) {
    auto& battle = *SaveData->PickaxeBattle;
    if (_analytics) _analytics->TrackPickaxeEnemyComplete(battle.CurrentBossIndex, won ? 1 : 0, battle.AttemptsForCurrentBoss);
    // Cleared after the report has read it. The save follows in MoveToNextBoss.
    if (won) battle.AttemptsForCurrentBoss = 0;
}

// Past the last boss EnemyAt finds nothing and location stays Undefined, which is then stored. The
// index still rises by one, and HasMoreEmenies reads that as the end of the list.
void PickaxeModel::MoveToNextBoss() {
    auto& battle = *SaveData->PickaxeBattle;
    ++battle.CurrentBossIndex;
    ePickaxeLocations location = ePickaxeLocations::Undefined;
    EnemyAt(battle.CurrentBossIndex, &location);
    SaveData->CurrentLocation = static_cast<std::int32_t>(location);
    SavesUpdate();
}

// Past the last boss the fixed wait applies and no event is raised at its start. Left and total
// are set together, since the total is the whole that the time left is measured against.
void PickaxeModel::SetBossCooldown() {
    auto& battle = *SaveData->PickaxeBattle;
    const EnemiesInfo* enemy = EnemyAt(battle.CurrentBossIndex);
    battle.BossCooldownLeft = battle.BossCooldownTotal = enemy ? enemy->DefeatCooldown : kCooldownPastTheLastBoss;
    SavesUpdate();
    if (enemy) OnPickaxeBossCooldown.Raise();
}

// Locations, levels and counts within their first values; cooldowns and upgrade times finite,
// not negative and never longer than the whole they count down from, a cooldown or an upgrade
// no longer than the longest configured one. Run whatever the record's "fresh" flag says: a record made here
// holds only first values, which pass.
void PickaxeModel::CheckRanges() {
    SaveRangeCheck check("PickaxeModelSave");
    check.AtLeast("loc", SaveData->CurrentLocation, PickaxeModelSave::kJungleLost);
    auto& battle = *SaveData->PickaxeBattle;
    check.AtLeast("CurrentBossIndex", battle.CurrentBossIndex, 0);
    // A lost fight sets the cooldown of its boss, or the one past the last boss.
    float longestCooldown = kCooldownPastTheLastBoss;
    if (_enemies)
        for (const auto& group : *_enemies)
            for (const auto& enemy : group.Enemies)
                if (std::isfinite(enemy.DefeatCooldown)) longestCooldown = std::max(longestCooldown, enemy.DefeatCooldown);
    // The total is checked before the time left, because it is the upper bound for it.
    check.Time("BossCooldownTotal", battle.BossCooldownTotal, longestCooldown);
    check.Time("BossCooldownLeft", battle.BossCooldownLeft, battle.BossCooldownTotal);
    check.AtLeast("AttemptsForCurrentBoss", battle.AttemptsForCurrentBoss, 0);
    // A piece the catalogue does not know leaves its slot empty; a stat the game does not know
    // is left out of the piece: the rest of the gear stays worn.
    for (auto& equip : battle.PlayerInventory) {
        // Checked ahead of Level, whose lowest value depends on whether the slot holds an item: 0
        // for an empty slot, 1 for a real piece.
        check.Member("Item", equip.Item, ePickaxeItems::Undefined);
        check.Member("SlotType", equip.SlotType, ePickaxeItemType::Undefined);
        check.Within("ItemRarity", equip.ItemRarity, 0, static_cast<std::int64_t>(ePickaxeRarity::Divine));
        check.AtLeast("Level", equip.Level, equip.Item == ePickaxeItems::Undefined ? 0 : 1);
        for (auto stat = equip.ItemStats.begin(); stat != equip.ItemStats.end();) {
            // A stat of 0 is dropped even if the enum has a member with that value.
            if (!EnumInfo<eUnitStats>::IsMember(static_cast<eUnitStats>(stat->Stat)) || stat->Stat == 0) {
                check.LeftOut("Stat", std::to_string(stat->Stat));
                // Erasing returns the entry after the removed one, so this branch skips the
                // increment below; otherwise one stat would go unchecked.
                stat = equip.ItemStats.erase(stat);
                continue;
            }
            check.Finite("Value", stat->Value);
            ++stat;
        }
    }
    auto& loot = *SaveData->PickaxeLoot;
    check.AtLeast("LootIndex", loot.LootIndex, 0);
    check.AtLeast("PlayerLevel", loot.PlayerLevel, 1);
    check.AtLeast("PickaxeLevel", loot.PickaxeLevel, 1);
    float longestUpgrade = 0.f;
    if (_upgrades)
        for (const auto& u : *_upgrades)
            if (std::isfinite(u.Upgrade.Time)) longestUpgrade = std::max(longestUpgrade, u.Upgrade.Time);
    // Without a usable configured time there is no upper limit to apply, and a limit of 0 would
    // leave no room for a running upgrade.
    if (longestUpgrade > 0.f)
        check.Time("UpgradeTime", loot.UpgradeTime, longestUpgrade);
    else
        check.Time("UpgradeTime", loot.UpgradeTime);
    check.Time("UpgradeTimeLeft", loot.UpgradeTimeLeft, loot.UpgradeTime);
    // The record is written back only when Report returns true.
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
