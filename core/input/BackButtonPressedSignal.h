#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The Android back key (Escape on the desktop) went down.
class BackButtonPressedSignal : public engine::di::Signal<> {};

}  // namespace campfire
