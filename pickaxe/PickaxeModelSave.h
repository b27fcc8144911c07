#pragma once

#include <cstdint>
#include <vector>

#include "base/enums/ePickaxeItemType.h"
#include "base/enums/ePickaxeItems.h"
#include "core/saves/ASaveData.h"

namespace campfire {

// One stat a piece of expedition gear gives.
class PickaxeItemStat {
public:
    std::int32_t Stat = 0;  // eUnitStats
    float Value = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("Stat", Stat);
        v("Value", Value);
    }
};

// An equipment slot of the hero and the item in it; also a looted item.
class PickaxePlayerEquip {
public:
    ePickaxeItems Item = ePickaxeItems::Undefined;  // the slot is empty
    ePickaxeItemType SlotType = ePickaxeItemType::Undefined;
    std::int32_t ItemRarity = 0;
    std::int32_t Level = 0;
    std::vector<PickaxeItemStat> ItemStats;

    template <class V>
    void Visit(V& v) {
        v("Item", Item);
        v("SlotType", SlotType);
        v("ItemRarity", ItemRarity);
        v("Level", Level);
        v("ItemStats", ItemStats);
    }
};

// The boss fights: which boss is next, its cooldown after a lost fight, the hero's gear.
class PickaxeBattle {
public:
    std::int32_t CurrentBossIndex = 0;
    float BossCooldownLeft = 0.0f;
    float BossCooldownTotal = 0.0f;
    std::vector<PickaxePlayerEquip> PlayerInventory;
    std::int32_t AttemptsForCurrentBoss = 0;

    template <class V>
    void Visit(V& v) {
        v("CurrentBossIndex", CurrentBossIndex);
        v("BossCooldownLeft", BossCooldownLeft);
        v("BossCooldownTotal", BossCooldownTotal);
        v("PlayerInventory", PlayerInventory);
        v("AttemptsForCurrentBoss", AttemptsForCurrentBoss);
    }
};

// The loot runs and the pick upgrade.
class PickaxeLoot {
public:
    std::int32_t LootIndex = 0;  // loot rewards made so far, and the id of the next
    std::int32_t PlayerLevel = 1;
    std::int32_t PickaxeLevel = 1;
    float UpgradeTimeLeft = 0.0f;
    float UpgradeTime = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("LootIndex", LootIndex);
        v("PlayerLevel", PlayerLevel);
        v("PickaxeLevel", PickaxeLevel);
        v("UpgradeTimeLeft", UpgradeTimeLeft);
        v("UpgradeTime", UpgradeTime);
    }
};

class PickaxeModelSave : public ASaveData {
public:
    static constexpr std::int32_t kJungleLost = 1;  // the first location

    std::int32_t CurrentLocation = kJungleLost;
    ::campfire::PickaxeBattle PickaxeBattle;
    ::campfire::PickaxeLoot PickaxeLoot;

    template <class V>
    void Visit(V& v) {
        v("loc", CurrentLocation);
        v("battle", PickaxeBattle);
        v("loot", PickaxeLoot);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
