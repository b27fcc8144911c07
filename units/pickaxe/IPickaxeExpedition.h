#pragma once

#include <functional>
#include <map>

#include "base/enums/ePickaxeMode.h"
#include "config/eUnitStats.h"
#include "engine/core/Subscription.h"

namespace campfire {

class IPickaxeBattleData;
class IPickaxeLootData;

// The expedition model as the units see it: its mode, its boss fight and its loot run, the
// hero's and the boss's stats. The expedition sits above the units and binds the answers.
class IPickaxeExpedition {
public:
    virtual ~IPickaxeExpedition() = default;

    virtual bool IsPickaxeActive() const = 0;
    virtual ePickaxeMode CurrentMode() const = 0;
    virtual IPickaxeBattleData& BattleData() = 0;
    virtual const IPickaxeLootData& LootData() const = 0;
    // The hero's base stats plus those of every piece worn; the current boss's.
    virtual std::map<eUnitStats, float> CalculateCurrentPlayerStats() const = 0;
    virtual std::map<eUnitStats, float> CalculateCurrentBossStats() const = 0;
    virtual engine::Subscription SubscribeActivityUpdated(std::function<void()> listener) = 0;
    virtual engine::Subscription SubscribeEquipmentUpdated(std::function<void()> listener) = 0;
};

}  // namespace campfire
