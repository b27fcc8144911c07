#pragma once

#include "core/overlays/UiOverlayHolder.h"

namespace campfire {

// Overlay objects that ignore touches (alerts, notifications).
class UiOverlayNonInteractiveController : public UiOverlayHolder {};

}  // namespace campfire
