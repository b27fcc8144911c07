#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// A mission's claim was handled (the next mission already started).
class MissionRewardReceivedSignal : public engine::di::Signal<> {};

}  // namespace campfire
