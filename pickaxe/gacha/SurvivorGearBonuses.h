#pragma once

#include "survivors/ISurvivorGearBonuses.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class GachaItemsModel;

// The survivors' gear factors, read from the equipped gear's benefits as they are.
class SurvivorGearBonuses : public ISurvivorGearBonuses {
public:
    explicit SurvivorGearBonuses(engine::di::Injector& injector);

    float SurvivorCapacityBoost() const override;
    float SurvivorResourcePerTimeBoost() const override;
    float BoostCollectTime() const override;
    float BoostEnemyLoot() const override;

private:
    GachaItemsModel& _gear;
};

}  // namespace campfire
