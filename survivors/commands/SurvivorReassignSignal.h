#pragma once

#include "survivors/commands/SurvivorReassignData.h"
#include "engine/di/Signal.h"

namespace campfire {

// The player swaps a survivor in for one that works at a raw resource.
class SurvivorReassignSignal : public engine::di::Signal<SurvivorReassignData> {};

}  // namespace campfire
