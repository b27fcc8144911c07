#pragma once

#include <vector>

#include "crafting/upgrades/CraftUpgrade.h"
#include "engine/di/Signal.h"

namespace campfire {

// Craft upgrades take effect: one just bought, or the strongest bought of each kind again at
// start.
class ActivateCraftUpgradesSignal : public engine::di::Signal<std::vector<const CraftUpgrade*>> {};

}  // namespace campfire
