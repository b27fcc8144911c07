#pragma once

#include "engine/di/Signal.h"

namespace campfire {

class CraftUpgrade;

// The player buys a node of the craft-upgrade tree.
class PurchaseCraftUpgradeSignal : public engine::di::Signal<CraftUpgrade*> {};

}  // namespace campfire
