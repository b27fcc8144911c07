#pragma once

#include "config/eSurvivorAbility.h"
#include "engine/di/Signal.h"

namespace campfire {

class Survivor;

// The player buys the next level of a survivor's ability.
class SurvivorUpgradeAbilitySignal : public engine::di::Signal<Survivor*, eSurvivorAbility> {};

}  // namespace campfire
