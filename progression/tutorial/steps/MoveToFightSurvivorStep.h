/*
 * Declares a camera step that names no survivor: whichever one the battles model returns is
 * followed.
 */
#pragma once

#include "progression/tutorial/steps/ACameraToUnitStep.h"

namespace campfire {

class MapBattlesModel;

// Follows a survivor in a map battle.
class MoveToFightSurvivorStep : public ACameraToUnitStep {
public:
    MoveToFightSurvivorStep(float zoom, float time) : ACameraToUnitStep(eCameraMove::Follow, zoom, time) {}

protected:
    void InjectTarget(engine::di::Injector& injector) override;
    Unit* TargetUnit() const override;
    std::string MissingTarget() const override;

private:
    // Stays null without a battles model, which TargetUnit treats as no target.
    MapBattlesModel* _battles = nullptr;
};

}  // namespace campfire
