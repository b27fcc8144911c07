#pragma once

#include "core/connectivity/RequestTimeState.h"
#include "engine/di/Signal.h"

namespace campfire {

// After every server-time request, answered or not.
class ServerTimeUpdatedSignal : public engine::di::Signal<RequestTimeState> {};

}  // namespace campfire
