#pragma once

#include "engine/di/Signal.h"

namespace campfire {

class AMission;

// A mission has started and is not yet complete.
class StartNewMissionSignal : public engine::di::Signal<AMission*> {};

}  // namespace campfire
