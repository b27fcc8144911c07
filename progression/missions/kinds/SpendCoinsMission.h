#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

// Coins spent on anything.
class SpendCoinsMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
};

}  // namespace campfire
