#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Cuts the observatory's running upgrade short with a video or an ad ticket.
class ReduceObservatoryUpgradeTimeSignal : public engine::di::Signal<> {};

}  // namespace campfire
