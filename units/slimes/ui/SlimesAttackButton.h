#pragma once

#include "engine/core/Subscription.h"
#include "engine/routines/RoutineScheduler.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class CameraController;
class MapSlimesModel;
class SlimesClaimRewardSignal;
class UIButtonComponent;
class UIProgressBar;
class WindowsService;

// The slimes button of the island HUD: hidden until the feature opens, then showing the wave,
// the cooldown, the share of the wave's slimes still alive and one of four states. A press
// points the camera at the fight, claims the chest or opens the slimes info popup.
class SlimesAttackButton : public BaseObjectView {
public:
    static void ReadFields(SlimesAttackButton& c, const engine::ComponentFields& f);

    static constexpr float kTimerStep = 0.25f;
    static constexpr float kFocusTime = 0.33f;

    engine::SceneObject* _holder = nullptr;
    UIButtonComponent* _button = nullptr;
    engine::SceneObject* _bgStart_Cooldown = nullptr;
    engine::SceneObject* _bgStart_Ready = nullptr;
    engine::SceneObject* _bgClaim = nullptr;
    engine::SceneObject* _bgAttack = nullptr;
    engine::Label* _timerText = nullptr;
    UIProgressBar* _progressBar = nullptr;
    engine::Label* _waveIndex = nullptr;
    engine::SceneObject* _counterBG = nullptr;
    engine::Label* _infoDescription = nullptr;
    engine::Label* _aliveSlimeCounter = nullptr;

    // Slimes left of the wave's slimes (at least 1), as the bar shows it.
    static float CounterProgress(int left, int total);

    void UpdateVisibility();
    void UpdateCounter();
    void UpdatePanels();
    void Interact();

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SlimeTimerRoutine();
    void Focus(const glm::vec3& point);

    WindowsService* _windows = nullptr;
    MapSlimesModel* _slimes = nullptr;
    CameraController* _camera = nullptr;
    SlimesClaimRewardSignal* _claim = nullptr;
    engine::RoutineHandle _timer;
    engine::Subscription _state, _count, _clicked;
};

}  // namespace campfire
