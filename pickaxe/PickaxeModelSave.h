#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/saves/ASaveData.h"
#include "units/pickaxe/PickaxePlayerEquip.h"

namespace campfire {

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
    static constexpr std::int32_t kUndefinedLocation = 0;  // past the last boss
    static constexpr std::int32_t kJungleLost = 1;         // the first location

    std::int32_t CurrentLocation = kJungleLost;
    // A document may hold null for either; the model makes an empty one then.
    std::shared_ptr<::campfire::PickaxeBattle> PickaxeBattle = std::make_shared<::campfire::PickaxeBattle>();
    std::shared_ptr<::campfire::PickaxeLoot> PickaxeLoot = std::make_shared<::campfire::PickaxeLoot>();

    template <class V>
    void Visit(V& v) {
        v("loc", CurrentLocation);
        v("battle", PickaxeBattle);
        v("loot", PickaxeLoot);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
