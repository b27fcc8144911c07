#pragma once

#include "engine/di/Signal.h"

namespace campfire {

class Survivor;

// The player takes a survivor off its raw resource.
class SurvivorUnassignSignal : public engine::di::Signal<Survivor*> {};

}  // namespace campfire
