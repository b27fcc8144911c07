#pragma once

namespace campfire {

// What the equipped gear does for the survivors: factors that read 1 when nothing applies;
// capacity and gathering per cycle rise above 1, the gathering time falls below.
class ISurvivorGearBonuses {
public:
    virtual ~ISurvivorGearBonuses() = default;
    virtual float SurvivorCapacityBoost() const = 0;
    virtual float SurvivorResourcePerTimeBoost() const = 0;
    virtual float BoostCollectTime() const = 0;
    // The factor on a beaten map enemy's coins; 1 or less means none.
    virtual float BoostEnemyLoot() const { return 1.f; }
};

}  // namespace campfire
