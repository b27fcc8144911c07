#pragma once

#include "engine/math/Color.h"
#include "units/healthbars/HealthbarController.h"

namespace engine {
class Image;
}

namespace campfire {

// A survivor's bar: tinted while a healing boost runs, and pulsing red once its health is gone
// until the first progress above 0.
class HealthbarSurvivorController : public HealthbarController {
public:
    static constexpr float kBoostTime = 0.25f;

    static void ReadFields(HealthbarSurvivorController& c, const engine::ComponentFields& f);

    void SetProgress(float progress, float current, float max) override;
    bool IsInEmptyState() const { return _empty; }
    void SetEmptyHpAnimation(bool show);
    void UpdateEmptyStateGlow();
    void SetBoostState(bool active);

    engine::Image* _redBackground = nullptr;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _boostedColor = engine::Color::White();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Pulses the red background; runs only while the bar is empty, so a bar with health left
    // costs the frame nothing.
    engine::Routine Pulse();
    void SyncPulse();

    bool _empty = false;
    engine::RoutineHandle _pulse;
};

}  // namespace campfire
