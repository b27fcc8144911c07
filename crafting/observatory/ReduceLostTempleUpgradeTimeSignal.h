#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Cuts the lost temple's running upgrade short with a video or an ad ticket.
class ReduceLostTempleUpgradeTimeSignal : public engine::di::Signal<> {};

}  // namespace campfire
