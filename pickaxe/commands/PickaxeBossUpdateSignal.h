#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The victory popup closed: the map shows the next boss. No command.
class PickaxeBossUpdateSignal : public engine::di::Signal<> {};

}  // namespace campfire
