#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

// Coins earned from anything but mission rewards.
class CollectCoinsMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;
};

}  // namespace campfire
