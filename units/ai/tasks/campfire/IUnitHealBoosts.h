#pragma once

namespace campfire {

// What speeds a survivor's healing at the campfire: the craft upgrades' heal factor (1 when none
// applies) and the carousel's heal bonus, whose multiplier counts while its time is above 0.
class IUnitHealBoosts {
public:
    virtual ~IUnitHealBoosts() = default;
    virtual float SurvivorHealBoost() const = 0;
    virtual float HealSpeedBonusTime() const = 0;
    virtual float HealSpeedMultiplier() const = 0;
};

}  // namespace campfire
