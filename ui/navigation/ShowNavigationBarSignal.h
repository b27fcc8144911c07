#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Show (true) or hide (false) the navigation bar. No command: the bar's hider listens.
class ShowNavigationBarSignal : public engine::di::Signal<bool> {};

}  // namespace campfire
