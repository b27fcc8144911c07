#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The campfire craft upgrade: open the craft upgrades and buy it.
class T3_CraftUpgrades : public TaggedTutorial<eTutorials::T3_CraftUpgrades> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
