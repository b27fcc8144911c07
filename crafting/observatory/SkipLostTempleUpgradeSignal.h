#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Finishes the lost temple's running upgrade for speed-up tokens.
class SkipLostTempleUpgradeSignal : public engine::di::Signal<> {};

}  // namespace campfire
