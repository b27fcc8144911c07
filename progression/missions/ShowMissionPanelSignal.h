#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Shows (true) or hides (false) the whole missions area.
class ShowMissionPanelSignal : public engine::di::Signal<bool> {};

}  // namespace campfire
