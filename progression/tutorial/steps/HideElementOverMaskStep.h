#pragma once

#include <string>

#include "progression/tutorial/steps/AMarkerStep.h"

namespace campfire {

// Takes a lifted element back under the shading.
class HideElementOverMaskStep : public AMarkerStep {
public:
    explicit HideElementOverMaskStep(std::string markerName) : _markerName(std::move(markerName)) {}
    void Start() override;

private:
    std::string _markerName;
};

}  // namespace campfire
