#pragma once

#include "config/eUnitStats.h"

namespace campfire {

// Multiplies a survivor's battle stat (the lost temple's upgrades); 1 when nothing applies.
class ISurvivorStatMultipliers {
public:
    virtual ~ISurvivorStatMultipliers() = default;
    virtual double GetMultiplierForStat(eUnitStats stat) const = 0;
};

}  // namespace campfire
