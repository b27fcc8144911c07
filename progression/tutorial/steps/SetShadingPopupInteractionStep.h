#pragma once

#include "progression/tutorial/steps/AMarkerStep.h"

namespace campfire {

// Makes the popups' shading take taps (closing its popup) or not.
class SetShadingPopupInteractionStep : public AMarkerStep {
public:
    static constexpr const char* kPopupsShadingMarker = "PopupsShading";
    explicit SetShadingPopupInteractionStep(bool isInteractive) : _isInteractive(isInteractive) {}
    void Start() override;

private:
    bool _isInteractive;
};

}  // namespace campfire
