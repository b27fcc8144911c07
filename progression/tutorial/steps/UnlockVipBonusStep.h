#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

// Kept for the scripts that name it: the VIP bonus unlocks itself.
class UnlockVipBonusStep : public ATutorialStep {
public:
    void Start() override;
};

}  // namespace campfire
