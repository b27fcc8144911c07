#pragma once

#include "core/overlays/UiOverlayHolder.h"

namespace campfire {

// Overlay objects that take touches (tutorial pointers, dialogs, shading).
class UiOverlayInteractiveController : public UiOverlayHolder {};

}  // namespace campfire
