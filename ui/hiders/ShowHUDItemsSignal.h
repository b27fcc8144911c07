#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Show or hide the HUD canvases. No command: the canvases' switch listens.
class ShowHUDItemsSignal : public engine::di::Signal<bool> {};

}  // namespace campfire
