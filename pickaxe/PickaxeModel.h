#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/enums/ePickaxeLocations.h"
#include "base/enums/ePickaxeMode.h"
#include "base/enums/ePickaxeRarity.h"
#include "config/PickaxeCommonJson.h"
#include "config/PickaxeEnemiesJson.h"
#include "config/PickaxeLootBaseJson.h"
#include "config/PickaxeLootGenerationJson.h"
#include "config/PickaxePickDropChancesJson.h"
#include "config/PickaxePickUpgradesJson.h"
#include "config/eUnitStats.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "pickaxe/PickaxeModelSave.h"

namespace campfire {

class AnalyticsModel;
class IPickaxeBattleData;
class IPickaxeLootData;
class PickaxeBattleData;
class PickaxeLootData;

// The pickaxe expedition: whether the player is in it, what the hero is doing there (a loot run,
// a boss fight), the hero's gear and how far the hero got, the pick upgrade and the boss cooldown.
class PickaxeModel : public ASavableModel<PickaxeModelSave> {
public:
    using Stats = std::map<eUnitStats, float>;

    static constexpr int kUnlockCampfireLevel = 3;
    // A lost fight past the last configured boss waits this long.
    static constexpr float kCooldownPastTheLastBoss = 360.f;
    // Stats that do not count towards the power level.
    static const std::vector<eUnitStats>& NON_STANDART_STATS();

    explicit PickaxeModel(engine::di::Injector& injector);
    ~PickaxeModel() override;

    ePickaxeLocations CurrentLocation() const { return static_cast<ePickaxeLocations>(SaveData->CurrentLocation); }
    bool IsPickaxeLoaded() const { return _loaded; }
    bool IsPickaxeActive() const { return _active; }
    ePickaxeMode CurrentMode() const { return _mode; }
    const IPickaxeLootData& LootData() const;
    IPickaxeBattleData& BattleData();
    const IPickaxeBattleData& BattleData() const;
    const GenerationInfo& LootGenerationInfo() const { return _generation.Generation; }
    const PickaxeCommonJson& CommonData() const { return _common; }
    int PlayerMaxLevel() const { return _common.PlayerMaxLevel; }

    void EnterPickaxeMode();
    void ExitPickaxeMode();
    void SetPickaxeLoaded() { _loaded = true; }
    void SwitchToIdleMode();
    void SwitchToLootMode();
    void SwitchToBossFightMode();

    // Open from the campfire level of the unlock on. The level comes from the island's
    // facilities; until someone tells the model how to read it, the expedition stays closed.
    bool IsPickaxeUnlocked() const;
    void SetCampfireLevelSource(std::function<int()> source) { _campfireLevel = std::move(source); }

    // One more loot reward made; the hero's level follows.
    void MoveLootIndex();
    void IncreaseBossFightAttempts();
    bool HasMoreEmenies() const;
    void CheckInventory();
    // The inventory holds one entry per slot type once the expedition was entered.
    void CheckPlayerSlots();
    // The first entry of the item's slot type takes it; saved, and OnEquipmentUpdated either way.
    void EquipItem(const PickaxePlayerEquip& item);

    // The hero's base stats plus those of every piece worn.
    Stats CalculateCurrentPlayerStats() const;
    // The same as if newItem were worn in place of the pieces of its slot type.
    Stats CalculateCurrentPlayerStats(const PickaxePlayerEquip& newItem) const;
    // The current boss's; past the last boss, the last one's.
    Stats CalculateCurrentBossStats() const;
    float CalculatePowerLevel(const Stats& stats) const;
    Stats GetPlayerBaseStats() const;
    // Health and Damage (0 when not configured) and the positive bonuses of the rarity.
    Stats GetItemBaseStats(ePickaxeRarity rarity) const;
    // The hero's level from the loot runs made so far.
    void RecalculatePlayerLevel();

    // Drop weights by rarity at the current pickaxe level, or at the given one.
    std::map<ePickaxeRarity, float> GetRarityChancesForPickaxe() const;
    std::map<ePickaxeRarity, float> GetPickaxeDropsAtLevel(int level) const;
    // The upgrade from the current pickaxe level (the first record when none matches).
    PickUpgradeInfo GetPickaxeUpgradeData() const;
    int GetMaxPickaxeLevel() const;
    void StartPickaxeUpgrade();
    // The running upgrade finishes on the next frame.
    void SkipPickaxeUpgrade();
    // Shorten a running timer, never below 0.01 s.
    void ReduceUpgradeTime(float seconds);
    void ReduceBossCooldownTime(float seconds);
    // A command took gems, tokens or a pick for this change: the record waits with the wallet
    // and both are written in the same commit.
    void SaveWithWallet() { SavesUpdate(); }

    // The loot run and the fight advance only while the expedition is shown; the upgrade and
    // the boss cooldown always.
    void ModelTick(float delta);
    // The time the game was away: the same countdowns, no events.
    void OfflineTick(float seconds);

    engine::Event<> OnActivityUpdated;
    engine::Event<> OnModeUpdated;
    engine::Event<> OnEquipmentUpdated;
    // Raised on every change of the pick count.
    engine::Event<> OnPicksAmountUpdated;
    engine::Event<> OnPickaxeUpgrade;
    engine::Event<> OnPickaxeBossCooldown;

private:
    void Repair();
    void CheckRanges();
    void TickLoot(float delta);
    void TickFight(float delta);
    // Returns true when the timer ran out.
    bool TickUpgrade(float delta);
    bool TickCooldown(float delta);
    void OnFightCompleted();
    void ReportFight(bool won);
    void MoveToNextBoss();
    void SetBossCooldown();
    const EnemiesInfo* EnemyAt(int index, ePickaxeLocations* location = nullptr) const;
    int EnemiesCount() const;

    engine::di::Injector& _injector;
    AnalyticsModel* _analytics = nullptr;
    bool _active = false;
    bool _loaded = false;
    bool _fightHandled = false;
    ePickaxeMode _mode = ePickaxeMode::Idle;
    std::unique_ptr<PickaxeLootData> _loot;
    std::unique_ptr<PickaxeBattleData> _boss;
    std::function<int()> _campfireLevel;
    engine::Subscription _tick;
    engine::Subscription _picks;
    float _lastDelta = 0.f;
    PickaxeCommonJson _common;
    PickaxeLootGenerationJson _generation;
    std::shared_ptr<const std::vector<PickaxeEnemiesJson>> _enemies;
    std::shared_ptr<const std::vector<PickaxeLootBaseJson>> _lootBase;
    std::shared_ptr<const std::vector<PickaxePickDropChancesJson>> _dropChances;
    std::shared_ptr<const std::vector<PickaxePickUpgradesJson>> _upgrades;
};

}  // namespace campfire
