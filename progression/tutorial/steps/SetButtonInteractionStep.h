#pragma once

#include <string>

#include "progression/tutorial/steps/AMarkerStep.h"

namespace campfire {

// Makes the marked button take taps or not.
class SetButtonInteractionStep : public AMarkerStep {
public:
    SetButtonInteractionStep(std::string markerType, bool isInteract) : _markerType(std::move(markerType)), _isInteract(isInteract) {}
    void Start() override;

private:
    std::string _markerType;
    bool _isInteract;
};

}  // namespace campfire
