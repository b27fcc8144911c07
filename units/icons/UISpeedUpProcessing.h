#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "units/icons/UIBaseProcessing.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class UIButtonComponent;

// The gathering bar: a progress bar with a bouncing speed-up button on it. The first press keeps
// the bar in its sped-up look until the bar is shown afresh.
class UISpeedUpProcessing : public UIBaseProcessing {
public:
    static constexpr float kPointerDelay = 1.5f;

    static void ReadFields(UISpeedUpProcessing& c, const engine::ComponentFields& f);

    engine::Event<> OnSpeedUpButtonClick;

    // A tap, or a press made by code.
    void ClickOnSpeedUpButton();
    void ShowSpeedUpIcon();
    void HideSpeedUpIcon(bool withAnim);
    void ShowSpeedUpBounceAnimation();
    void StopSpeedUpBounceAnimation();
    void SetSpeedUpButtonInteractable(bool interactable);
    // A new gathering loop began.
    void NewLoopRefresh();
    void ResetProgressScale();
    void ShowProgressBounceAnimation();
    void ShowTutorialPointer();
    void HideTutorialPointer();

    bool IsSpeedUpActive() const { return _isSpeedUpActive; }
    bool IsBouncing() const { return static_cast<bool>(_bounceAnimation); }

    UIButtonComponent* _speedUpButton = nullptr;
    engine::Transform* _speedUpTransform = nullptr;
    engine::SceneObject* _speedUpIcon = nullptr;
    engine::SceneObject* _speedUpAnimation = nullptr;
    engine::Image* _speedupButtonCollider = nullptr;
    engine::SceneObject* _tutorialPointer = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnHidden() override;
    void OnShowed() override;

private:
    engine::Routine PointerRoutine();
    engine::Routine BounceRoutine();
    void SetSpeedUpEffect(bool on);
    void PunchProgress(float amount, float time, int vibrato);

    engine::RoutineHandle _bounceAnimation;
    engine::RoutineHandle _pointer;
    bool _isSpeedUpActive = false;
    bool _listening = false;
    engine::SceneObject* _speedUpVisual = nullptr;  // as authored
    engine::Subscription _clickToken;
};

}  // namespace campfire
