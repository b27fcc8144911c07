#pragma once

namespace campfire {

// The survivors' boosts that come from above the survivors: the equipped gear's benefits and
// the rewarded carousel's temporary bonuses. Factors read 1 and bonus times 0 when nothing
// applies.
class ISurvivorBonusSources {
public:
    virtual ~ISurvivorBonusSources() = default;

    virtual float GearSurvivorCapacityBoost() const = 0;
    virtual float GearSurvivorResourcePerTimeBoost() const = 0;
    virtual float GearBoostCollectTime() const = 0;

    virtual float GatherSpeedBonusTime() const = 0;
    virtual float GatherSpeedMultiplier() const = 0;
    virtual float MoveSpeedBonusTime() const = 0;
    virtual float MoveSpeedMultiplier() const = 0;
};

}  // namespace campfire
