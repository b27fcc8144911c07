#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/enums/ePickaxeMode.h"
#include "config/PickaxeCommonJson.h"
#include "config/PickaxeEnemiesJson.h"
#include "config/eUnitStats.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "pickaxe/PickaxeModelSave.h"

namespace campfire {

class IPickaxeBattleData;
class IPickaxeLootData;
class PickaxeBattleData;
class PickaxeLootData;

// The pickaxe expedition: whether the player is in it, what the hero is doing there (a loot run,
// a boss fight), the hero's gear and how far the hero got.
class PickaxeModel : public ASavableModel<PickaxeModelSave> {
public:
    static constexpr int kUnlockCampfireLevel = 3;

    explicit PickaxeModel(engine::di::Injector& injector);
    ~PickaxeModel() override;

    bool IsPickaxeActive() const { return _active; }
    void EnterPickaxeMode();
    void ExitPickaxeMode();

    // Open from the campfire level of the unlock on. The level comes from the island's
    // facilities; until someone tells the model how to read it, the expedition stays closed.
    bool IsPickaxeUnlocked() const;
    void SetCampfireLevelSource(std::function<int()> source) { _campfireLevel = std::move(source); }

    ePickaxeMode CurrentMode() const { return _mode; }
    const IPickaxeLootData& LootData() const;
    IPickaxeBattleData& BattleData();
    const IPickaxeBattleData& BattleData() const;

    void SwitchToIdleMode();
    void SwitchToLootMode();
    void SwitchToBossFightMode();

    // The inventory holds one entry per slot type once the expedition was entered.
    void CheckPlayerSlots();
    // The first entry of the item's slot type takes it; saved, and OnEquipmentUpdated either way.
    void EquipItem(const PickaxePlayerEquip& item);

    // The hero's base stats plus those of every piece worn.
    std::map<eUnitStats, float> CalculateCurrentPlayerStats() const;
    // The current boss's; past the last boss, the last one's.
    std::map<eUnitStats, float> CalculateCurrentBossStats() const;
    std::map<eUnitStats, float> GetPlayerBaseStats() const;
    // The hero's level from the loot runs made so far.
    void RecalculatePlayerLevel();

    // The loot run and the fight advance only while the expedition is shown.
    void ModelTick(float delta);

    engine::Event<> OnActivityUpdated;
    engine::Event<> OnModeUpdated;
    engine::Event<> OnEquipmentUpdated;

private:
    void Repair();
    void CheckRanges();

    bool _active = false;
    ePickaxeMode _mode = ePickaxeMode::Idle;
    std::unique_ptr<PickaxeLootData> _loot;
    std::unique_ptr<PickaxeBattleData> _boss;
    std::function<int()> _campfireLevel;
    engine::Subscription _tick;
    PickaxeCommonJson _common;
    std::shared_ptr<const std::vector<PickaxeEnemiesJson>> _enemies;
};

}  // namespace campfire
