#pragma once

#include "units/ai/AUnitAction.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// The hero runs on the spot, its run ramping up, until what the expedition slides towards it
// (TargetTransfrom) is within TargetDelta; at once when there is nothing to run to. The walk
// speed drops to 0 when the task ends, so the world stops scrolling.
class PickaxePlayerGoToLoot : public AUnitAction {
public:
    static void ReadFields(PickaxePlayerGoToLoot& t, engine::bt::TaskFields& f);

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    float UnitRunSpeed = 5.f;
    float SpeedUpToSpeed = 0.75f;

private:
    float _speedUpTimer = 0.f;
    float _initialSpeed = 0.f;
};

}  // namespace campfire
