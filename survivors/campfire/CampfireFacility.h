#pragma once

#include "engine/core/Subscription.h"

#include <glm/vec3.hpp>

#include "engine/routines/RoutineScheduler.h"
#include "world/camera/IClickableObject.h"
#include "world/facilities/BasicFacility.h"

namespace campfire {

class CampfireRing;
class FacilityVisuals;
class ICampfireUpgradeWindow;
class ITutorialProgress;
class LightSource;
class LightWave;
class MapSlimesModel;

// The campfire: its look per level, its light, the fog mask and the ring at the light's edge,
// all sized from its range; it grows them with a wave after a level-up and shrinks them to
// the first level's size while the slimes keep it frozen.
class CampfireFacility : public BasicFacility, public IClickableObject {
public:
    static void ReadFields(CampfireFacility& c, const engine::ComponentFields& f);

    static constexpr float kUpgradeDelay = 5.15f;
    static constexpr float kWaveGrowTime = 0.75f;
    static constexpr float kResizeTime = 1.f;
    static constexpr float kWaveFadeTime = 0.5f;

    eFacilityType FacilityType() const override { return eFacilityType::CampFire; }
    void Clicked() override;

    // The light's diameter: twice the range at the campfire's level, or at level 1 while frozen.
    float GetLightSizeForLevel() const;
    void Upgrade(bool showWave);
    bool UpgradeInProgress() const { return _upgradeInProgress; }

    FacilityVisuals* _visuals = nullptr;
    CampfireRing* _ring = nullptr;
    LightSource* _lightSource = nullptr;
    LightSource* _fogMask = nullptr;
    float _fogMaskOffset = 10.f;
    LightWave* _lightWave_Border = nullptr;
    LightWave* _lightWave_Upgrade = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void InitView() override;
    void Update() override;

private:
    void SetStartSize();
    void UpdateLights();
    engine::Routine UpgradeRoutine(bool facilityUpgrade);

    MapSlimesModel* _slimes = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    ICampfireUpgradeWindow* _upgradeWindow = nullptr;
    engine::RoutineHandle _upgrade;
    bool _upgradeInProgress = false;
    engine::Subscription _levelToken, _debuffToken;
};

}  // namespace campfire
