#pragma once

#include "engine/di/Signal.h"

namespace campfire {

class AMission;

// A mission has reached its target (again, when loaded complete).
class CompleteMissionSignal : public engine::di::Signal<AMission*> {};

}  // namespace campfire
