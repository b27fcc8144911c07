/*
 * Adds two states to the plain bar: a boost tint and a pulsing red background for empty health.
 * The second hangs on the flag _empty: each change of it after construction ends in SyncPulse,
 * which starts or stops the Pulse routine to match. SetEmptyHpAnimation raises the flag; a
 * progress of 0 alone does not.
 */
#include "units/healthbars/HealthbarSurvivorController.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Image.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/UIProgressBar.h"

namespace campfire {

void HealthbarSurvivorController::ReadFields(HealthbarSurvivorController& c, const engine::ComponentFields& f) {
    HealthbarController::ReadFields(c, f);
    f.ReadRef("_redBackground", c._redBackground);
    f.Read("_defaultColor", c._defaultColor);
    f.Read("_boostedColor", c._boostedColor);
}

void HealthbarSurvivorController::Awake() {
    HealthbarController::Awake();
    _empty = false;
    UpdateEmptyStateGlow();
}

void HealthbarSurvivorController::SetEmptyHpAnimation(bool show) {
    _empty = show;
    UpdateEmptyStateGlow();
}

void HealthbarSurvivorController::OnEnable() {
    HealthbarController::OnEnable();
    SyncPulse();  // a disable stopped it
}

void HealthbarSurvivorController::UpdateEmptyStateGlow() {
    if (_redBackground) _redBackground->Object().SetActive(_empty);
    SyncPulse();
}

void HealthbarSurvivorController::SyncPulse() {
    // Can be called repeatedly: the running check below keeps a second pulse from starting beside
    // the first.
    if (!_empty)
        StopRoutine(_pulse);
    else if (_redBackground && IsActiveAndEnabled() && !GetRuntime().Routines().IsRunning(_pulse))
        _pulse = StartRoutine(Pulse());
}

void HealthbarSurvivorController::SetProgress(float progress, float current, float max) {
    HealthbarController::SetProgress(progress, current, max);
    // Checked even when the base skipped an unchanged progress.
    if (progress > 0.f && _empty) {
        _empty = false;
        UpdateEmptyStateGlow();
    }
}

// Pulses between 0.25 and 1 every 0.75 s.
engine::Routine HealthbarSurvivorController::Pulse() {
    while (_empty && _redBackground) {
        // At time 0.5, t is 1, which folds back to 0.5 and gives an alpha of 0.75.
        const float t = static_cast<float>(std::fmod(2.0 * GetRuntime().Time().Time(), 1.5));
        const float pingPong = t <= 0.75f ? t : 1.5f - t;
        _redBackground->color.a = pingPong + 0.25f;
        co_await engine::NextFrame{};
    }
}

void HealthbarSurvivorController::SetBoostState(bool active) {
    if (!_progressbar) return;
    // The fade starts from the other state's fixed colour, not from the bar's present one.
    const engine::Color from = active ? _defaultColor : _boostedColor;
    const engine::Color to = active ? _boostedColor : _defaultColor;
    TweenExtensions::DoSetColor(*_progressbar, from, to, kBoostTime);
}

}  // namespace campfire
