#pragma once

#include <cstdint>

#include "base/enums/ePickaxeLootStage.h"

namespace campfire {

// One loot run of the expedition and the pick upgrade, as views and the units' tasks read them.
class IPickaxeLootData {
public:
    virtual ~IPickaxeLootData() = default;

    virtual std::int32_t LootID() const = 0;
    virtual std::int32_t PickaxeLevel() const = 0;
    virtual std::int32_t PlayerLevel() const = 0;
    virtual float UpgradeTimeTotal() const = 0;
    virtual float UpgradeTimeLeft() const = 0;
    virtual float UpgradeProgress() const = 0;
    virtual bool IsUpgradeActive() const = 0;
    // Seconds of mining left; never below 0.
    virtual float LootCollectTimer() const = 0;
    virtual ePickaxeLootStage Stage() const = 0;
};

}  // namespace campfire
