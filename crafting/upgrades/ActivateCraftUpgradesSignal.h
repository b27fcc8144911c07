#pragma once

#include "crafting/upgrades/CraftUpgrade.h"
#include "engine/di/Signal.h"

namespace campfire {

// A craft upgrade takes effect (bought now, or bought earlier and re-applied at start).
class ActivateCraftUpgradesSignal : public engine::di::Signal<CraftUpgrade> {};

}  // namespace campfire
