/*
 * Declares a camera flight whose target survivor is fixed by id at construction, while the unit
 * itself is looked up later.
 */
#pragma once

#include "progression/tutorial/steps/ACameraToUnitStep.h"

namespace campfire {

class UnitsModel;

// Flies the camera to a survivor's unit.
class MoveCameraToSurvivorStep : public ACameraToUnitStep {
public:
    MoveCameraToSurvivorStep(int survivorId, float zoom, float time) : ACameraToUnitStep(eCameraMove::Focus, zoom, time), _survivorId(survivorId) {}

protected:
    void InjectTarget(engine::di::Injector& injector) override;
    Unit* TargetUnit() const override;
    std::string MissingTarget() const override;

private:
    int _survivorId;
    // Stays null when the injector has no units model; TargetUnit then returns null.
    UnitsModel* _units = nullptr;
};

}  // namespace campfire
