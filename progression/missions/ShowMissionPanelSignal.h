#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Hides (false) or shows (true) the missions panel.
class ShowMissionPanelSignal : public engine::di::Signal<bool> {};

}  // namespace campfire
