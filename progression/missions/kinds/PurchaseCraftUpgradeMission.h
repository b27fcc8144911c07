#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

class CraftUpgrade;

// A craft-upgrade node bought; the go button opens the tree on it.
class PurchaseCraftUpgradeMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;

protected:
    virtual CraftUpgrade* FindUpgrade();
    virtual void Describe();
    CraftUpgrade* _upgrade = nullptr;
};

}  // namespace campfire
