#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Subscription.h"
#include "engine/di/View.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "world/ambience/AmbienceParticles.h"
#include "world/ambience/AmbienceView.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class CameraController;
class IPickaxeActivity;
class MapFacilitiesModel;

// The night ambience around the view: rain everywhere except in the campfire's light,
// lightning and blinking eyes away from it. Its effects follow the camera's look point. It
// waits, logging once, while there is no camera or no campfire yet, and is silent while the
// pickaxe sub-game runs (SetPickaxeActive, called on each change of the sub-game's activity).
class MapEmbienceController : public engine::di::View {
public:
    static void ReadFields(MapEmbienceController& c, const engine::ComponentFields& f);

    float _dropletsWaveDelay = 0.1f;
    float _lightningDelay = 5.f;
    float _lightningCampfireOffset = 3.f;
    float _eyesDelay = 8.f;
    float _eyesCampfireOffset = 10.f;
    // The authored rain system: its shape's scale and emission rate per wave.
    glm::vec2 _rainShapeScale{4.f, 4.f};
    float _rainRate = 3.f;
    std::string _rainMaterial = "rain";
    std::string _lightningMaterial = "lightning";
    std::string _eyesMaterial = "eyes";
    // The effects draw from their own random stream, so scenery never shifts the game's.
    int seed = 17;

    void StartEnvEffects();
    void StopEnvEffects();
    // The pickaxe sub-game's activity: active ends the routines and clears every particle;
    // inactive restarts them from their first delays.
    void SetPickaxeActive(bool active);
    bool PickaxeActive() const { return _pickaxeActive; }

    // The view the effects use this frame; none while there is no camera rig.
    std::optional<AmbienceView> CurrentView() const;
    bool CampfireKnown() const { return _campfireKnown; }

    AmbienceParticles& Rain() { return _rain; }
    AmbienceParticles& Lightning() { return _lightning; }
    AmbienceParticles& Eyes() { return _eyes; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool FindCampfire();
    AmbienceCampfire Campfire() const;
    engine::Routine RainRoutine();
    engine::Routine LightningRoutine();
    engine::Routine EyesRoutine();
    CameraController* Camera();
    // Nothing draws the world (a headless run): rain, lightning and eyes are not made.
    bool Unseen() const;

    MapFacilitiesModel* _facilities = nullptr;
    CameraController* _camera = nullptr;
    IPickaxeActivity* _pickaxeActivity = nullptr;
    engine::Subscription _pickaxe;
    bool _campfireKnown = false;
    glm::vec3 _campfireCenter{0.f};
    glm::vec3 _position{0.f, -50.f, 0.f};
    bool _pickaxeActive = false;
    bool _reportedNoCamera = false;
    AmbienceParticles _rain{AmbienceParticles::Kind::Rain};
    AmbienceParticles _lightning{AmbienceParticles::Kind::Lightning};
    AmbienceParticles _eyes{AmbienceParticles::Kind::Eyes};
    engine::RoutineHandle _rainRoutine;
    engine::RoutineHandle _lightningRoutine;
    engine::RoutineHandle _eyesRoutine;
    std::vector<glm::vec3> _lightningCache;
    std::vector<glm::vec3> _eyesCache;
    engine::Random _random;
};

}  // namespace campfire
