#pragma once

#include "units/ai/tasks/pickaxe/PickaxePlayerGoToLoot.h"

namespace campfire {

// The same run, towards the boss.
class PickaxePlayerGoToEnemy : public PickaxePlayerGoToLoot {};

}  // namespace campfire
