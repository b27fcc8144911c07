#pragma once

#include "progression/tutorial/steps/ACameraToUnitStep.h"

namespace campfire {

class UnitsModel;

// Flies the camera to the first slime on the map.
class MoveCameraToSlimeStep : public ACameraToUnitStep {
public:
    MoveCameraToSlimeStep(float zoom, float time) : ACameraToUnitStep(eCameraMove::Focus, zoom, time) {}

protected:
    void InjectTarget(engine::di::Injector& injector) override;
    Unit* TargetUnit() const override;
    std::string MissingTarget() const override;

private:
    UnitsModel* _units = nullptr;
};

}  // namespace campfire
