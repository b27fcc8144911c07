#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

class IUnitHealBoosts;
class MapFacility;

// Heals the unit in the campfire zone (its TargetInteractable) until its health is full, at the
// zone's heal rate for the unit's maximum health, times the craft upgrades' heal factor, times
// the carousel's multiplier while its heal bonus runs. Running, then Success; Failure when the
// target is not the campfire zone.
class RestoreHealth : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    // Health per second now; 0 before a successful start.
    float HealRate() const;

private:
    bool BonusRuns() const;
    void ShowBoost(bool boosted, bool switching);

    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
    const MapFacility* _facilityData = nullptr;
    const IUnitHealBoosts* _boosts = nullptr;
    bool _boosted = false;
    bool _started = false;
};

}  // namespace campfire
