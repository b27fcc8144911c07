#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace campfire {

class BaseWindowsCanvas;

// On a canvas's shading: a tap on it (not on a window above it) goes to the canvas.
class WindowShadingClick : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& data) override;

    BaseWindowsCanvas* canvas = nullptr;  // the nearest canvas above when unset
    // False: a tap on the shading still stops there but closes nothing (a tutorial wants the
    // popup kept).
    bool interactable = true;
};

}  // namespace campfire
