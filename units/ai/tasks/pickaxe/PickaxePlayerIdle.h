#pragma once

#include "units/ai/AUnitAction.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// The hero jogs while nothing else goes on: the walk at its jog speed for a moment. The hero
// never moves itself; the expedition scrolls the world by its walk speed.
class PickaxePlayerIdle : public AUnitAction {
public:
    static void ReadFields(PickaxePlayerIdle& t, engine::bt::TaskFields& f);

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    float UnitWalkSpeed = 1.5f;
    float SpeedUpTime = 0.75f;

private:
    float _speedUpTimer = 0.f;
    float _initialSpeed = 0.f;
};

}  // namespace campfire
