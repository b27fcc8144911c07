#pragma once

#include "config/eCraftUpgradeType.h"
#include "engine/core/Event.h"

namespace campfire {

// The changes above the survivors that move a survivor unit's stats: a craft upgrade activated,
// the lost temple's status, the equipped gear. Raised by whoever owns those models.
class ISurvivorStatSources {
public:
    virtual ~ISurvivorStatSources() = default;

    engine::Event<eCraftUpgradeType> OnCraftUpgradeActivated;
    engine::Event<> OnTempleStatusUpdate;
    engine::Event<> OnGearUpdated;
};

}  // namespace campfire
