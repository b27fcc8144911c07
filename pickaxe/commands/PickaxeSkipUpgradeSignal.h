#pragma once

#include "engine/di/Signal.h"

namespace campfire {

class IPickaxeLootData;

// The upgrade popup's token button, with the loot data whose upgrade it finishes.
class PickaxeSkipUpgradeSignal : public engine::di::Signal<const IPickaxeLootData*> {};

}  // namespace campfire
