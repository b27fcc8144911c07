#pragma once

#include <string>

#include "progression/tutorial/steps/AMarkerStep.h"

namespace campfire {

// Lifts an element above the shading without making it tappable, or takes it back.
class HighlightElementStep : public AMarkerStep {
public:
    HighlightElementStep(std::string markerType, bool needHighlight) : _markerType(std::move(markerType)), _needHighlight(needHighlight) {}
    void Start() override;

private:
    std::string _markerType;
    bool _needHighlight;
};

}  // namespace campfire
