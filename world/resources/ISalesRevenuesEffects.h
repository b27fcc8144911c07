#pragma once

namespace campfire {

// The sale multiplier of the equipped gear (at least 1). The gear subsystem binds its effects
// object under this interface; without one, sales run at the neutral 1.
class ISalesRevenuesEffects {
public:
    virtual ~ISalesRevenuesEffects() = default;
    virtual float SalesRevenues() const = 0;
};

}  // namespace campfire
