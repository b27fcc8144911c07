#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// A loot run reached its reward: roll the piece and offer it.
class PickaxeLootRewardSignal : public engine::di::Signal<> {};

}  // namespace campfire
