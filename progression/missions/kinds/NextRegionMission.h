#pragma once

#include "progression/missions/kinds/PurchaseCraftUpgradeMission.h"

namespace campfire {

// The next region's upgrade bought: the last mission of a map.
class NextRegionMission : public PurchaseCraftUpgradeMission {
protected:
    CraftUpgrade* FindUpgrade() override;
    void Describe() override;
};

}  // namespace campfire
