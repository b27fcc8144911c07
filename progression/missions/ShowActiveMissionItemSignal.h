#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Hides (false) or shows (true) the running mission's item on the HUD.
class ShowActiveMissionItemSignal : public engine::di::Signal<bool> {};

}  // namespace campfire
