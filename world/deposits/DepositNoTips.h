#pragma once

#include "world/deposits/ADepositTips.h"

namespace campfire {

// For deposits that leave nothing behind.
class DepositNoTips : public ADepositTips {
public:
    void TryTriggerTipSpawn() override {}
};

}  // namespace campfire
