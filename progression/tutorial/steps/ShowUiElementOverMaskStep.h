#pragma once

#include <string>

#include "progression/tutorial/steps/AMarkerStep.h"

namespace campfire {

// Lifts an element above the shading, tappable there.
class ShowUiElementOverMaskStep : public AMarkerStep {
public:
    ShowUiElementOverMaskStep(std::string markerName, int sortingOrder) : _markerName(std::move(markerName)), _sortingOrder(sortingOrder) {}
    void Start() override;

private:
    std::string _markerName;
    int _sortingOrder;
};

}  // namespace campfire
