#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Shows or hides the whole top bar.
class ShowTopHUDSignal : public engine::di::Signal<bool> {};

}  // namespace campfire
