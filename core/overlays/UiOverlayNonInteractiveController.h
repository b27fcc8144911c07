#pragma once

#include "core/overlays/UiOverlayHolder.h"

namespace campfire {

// Overlay objects that ignore touches (alerts, notifications): its holder lets every touch
// through to what lies below.
class UiOverlayNonInteractiveController : public UiOverlayHolder {
protected:
    void Awake() override;
};

}  // namespace campfire
