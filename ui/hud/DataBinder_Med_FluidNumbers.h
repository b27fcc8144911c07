#pragma once

#include "ui/hud/DataBinder_Med_IdleCurrency.h"

namespace campfire {

// The counting text for plain numbers: the counted values in the general numeric form (up to
// 15 significant digits); the first value in the idle format. It counts also while hidden.
class DataBinder_Med_FluidNumbers : public DataBinder_Med_IdleCurrency {
protected:
    std::string Format(double value) const override;
    bool ShowsAtOnceWhileHidden() const override { return false; }
};

}  // namespace campfire
