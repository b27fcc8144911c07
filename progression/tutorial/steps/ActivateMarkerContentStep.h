#pragma once

#include <string>

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Shows or hides the marker's first child; nothing when the marker is missing.
class ActivateMarkerContentStep : public ATutorialStep {
public:
    ActivateMarkerContentStep(std::string markerType, bool needActivate) : _markerType(std::move(markerType)), _needActivate(needActivate) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    std::string _markerType;
    bool _needActivate;
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
