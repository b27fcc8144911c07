#pragma once

#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/MapSlimesModelSave.h"

namespace campfire::testing {

// Marks a wave as running or over without starting one, as the views that react see it: the
// model's flag and its event, nothing saved. Mechanism only; SlimeWavesTest drives real waves.
inline void MarkSlimeAttack(MapSlimesModel& slimes, bool active) {
    if (slimes.SaveData->Attack.AttackActive == active) return;
    slimes.SaveData->Attack.AttackActive = active;
    slimes.OnSlimesStateChanged.Raise();
}

}  // namespace campfire::testing
