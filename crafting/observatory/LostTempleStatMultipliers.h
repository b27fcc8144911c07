#pragma once

#include "survivors/ISurvivorStatMultipliers.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class LostTempleModel;

// The lost temple's level, as the survivors read it for their battle stats.
class LostTempleStatMultipliers : public ISurvivorStatMultipliers {
public:
    explicit LostTempleStatMultipliers(engine::di::Injector& injector);
    double GetMultiplierForStat(eUnitStats stat) const override;

private:
    LostTempleModel& _temple;
};

}  // namespace campfire
