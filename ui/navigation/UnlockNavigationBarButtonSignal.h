#pragma once

#include "engine/di/Signal.h"
#include "ui/navigation/eNavigationBarItemType.h"

namespace campfire {

// Unlocks one tab of the navigation bar (tutorial steps send it). No command: the bar listens.
class UnlockNavigationBarButtonSignal : public engine::di::Signal<eNavigationBarItemType> {};

}  // namespace campfire
