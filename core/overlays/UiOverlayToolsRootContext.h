#pragma once

#include "core/overlays/UiOverlayToolsContext.h"
#include "engine/di/ContextRoot.h"

namespace campfire {

// Sits on the overlay system object; creates the overlay context when the object wakes.
class UiOverlayToolsRootContext : public engine::di::ContextRoot<UiOverlayToolsContext> {};

}  // namespace campfire
