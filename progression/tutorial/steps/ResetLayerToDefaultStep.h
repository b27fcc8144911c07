#pragma once

#include <string>

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Moves the marker's object back to its layer; nothing when the marker is missing.
class ResetLayerToDefaultStep : public ATutorialStep {
public:
    explicit ResetLayerToDefaultStep(std::string markerType) : _markerType(std::move(markerType)) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    std::string _markerType;
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
