#pragma once

#include "world/deposits/StoneDeposit.h"

namespace campfire {

// A herb patch: squashed and stretched like a rock, without the lift or the sideways swell.
class HerbsDeposit : public StoneDeposit {
protected:
    const Step* Steps() const override;
    bool MovesPosition() const override { return false; }
};

}  // namespace campfire
