#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Show or hide the whole gameplay UI: (visible, immediate). No command: the UI switch listens.
class ShowGameplayUISignal : public engine::di::Signal<bool, bool> {};

}  // namespace campfire
