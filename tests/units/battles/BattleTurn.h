#pragma once

#include "units/battles/BattleController.h"

namespace campfire::testing {

// Hands the turn on, as the fighters' own queue steps do, until it is the fighter's at `index`
// (each step counts a turn).
inline void TurnTo(BattleController& battle, int index) {
    for (std::size_t i = 0; i < 4 * battle.Queue().size() && battle.CurrentQueueIndex() != index; ++i) battle.MoveQueueForward();
}

}  // namespace campfire::testing
