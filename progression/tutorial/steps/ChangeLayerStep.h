#pragma once

#include <string>

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class TutorialUtilsModel;

// Moves the marker's object to a layer; nothing when the marker is missing.
class ChangeLayerStep : public ATutorialStep {
public:
    ChangeLayerStep(std::string markerType, std::string layerName) : _markerType(std::move(markerType)), _layerName(std::move(layerName)) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    std::string _markerType, _layerName;
    TutorialUtilsModel* _utils = nullptr;
};

}  // namespace campfire
