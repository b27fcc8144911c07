#pragma once

#include <cstdint>

#include "engine/di/Signal.h"

namespace campfire {

// The player pays for an objective (its id) and completes it.
class CompleteMapObjectiveSignal : public engine::di::Signal<std::int32_t> {};

}  // namespace campfire
