#pragma once

#include "progression/tutorial/steps/ACameraToUnitStep.h"

namespace campfire {

class SurvivorsModel;
class UnitsModel;

// Follows the survivor that entered the dark first among those still there.
class MoveToDangerZoneSurvivorStep : public ACameraToUnitStep {
public:
    MoveToDangerZoneSurvivorStep(float zoom, float time) : ACameraToUnitStep(eCameraMove::Follow, zoom, time) {}

protected:
    void InjectTarget(engine::di::Injector& injector) override;
    Unit* TargetUnit() const override;
    std::string MissingTarget() const override;

private:
    UnitsModel* _units = nullptr;
    SurvivorsModel* _survivors = nullptr;
};

}  // namespace campfire
