#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Finishes the observatory's running upgrade for speed-up tokens.
class SkipObservatoryUpgradeSignal : public engine::di::Signal<> {};

}  // namespace campfire
