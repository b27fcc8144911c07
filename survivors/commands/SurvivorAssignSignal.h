#pragma once

#include "engine/di/Signal.h"

namespace campfire {

class RawResource;
class Survivor;

// The player sends a survivor to work at a raw resource.
class SurvivorAssignSignal : public engine::di::Signal<Survivor*, RawResource*> {};

}  // namespace campfire
