/*
 * Declares the view that shows a single mission at a time, either running or ready to claim. Its
 * owner calls a Show method with the mission; onStart asks for an immediate switch, and
 * completeOnStart lets a finished mission pass through the active face first. Hide clears
 * Mission(), and a claim is announced through OnClaimMissionReward.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

class AMission;
class ActiveMissionItemState;
class RewardMissionItemState;
class AudioService;
class CoroutineProviderService;
class MissionsModel;
class ResourcesModel;
class UIButtonComponent;

// The running mission on the island screen: its progress with a go button, or its reward with
// a bouncing claim button.
class MissionItem : public engine::di::View {
public:
    // From the template.
    engine::SceneObject* _animationRoot = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    // The objects that carry the two states.
    engine::SceneObject* _activeState = nullptr;
    engine::SceneObject* _rewardState = nullptr;
    UIButtonComponent* _goButton = nullptr;
    UIButtonComponent* _rewardButton = nullptr;

    // Ignores null, and a completed mission unless completeOnStart is set.
    void ShowActiveMissionState(AMission* mission, bool onStart, bool completeOnStart);
    void ShowCompleteMissionState(AMission* mission, bool onStart, bool completeOnStart);
    void ShowFinishedFromTheStartMission(AMission* mission);
    // Showing is immediate either way; needShowAnimation matters only when hiding.
    void SetActiveStatus(bool status, bool needShowAnimation);
    void Hide();
    // Mission() and IsActive() keep their values until the shrink ends and Hide runs.
    void HideAnimation();
    void ShowWithoutAnimation();
    void EnableRewardButtonInteract(bool state);
    void OnGoButton();
    void OnRewardButton();
    void StopBounceAnimation();

    AMission* Mission() const { return _mission; }
    bool IsActive() const { return _isActive; }
    float ShownProgress() const;

    // Carries the claimed mission, and is raised before the model is asked to pay.
    engine::Event<AMission*> OnClaimMissionReward;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void ListenToButtons();
    void EnableActiveState(bool completeOnStart);
    void EnableRewardState();
    void ResetActiveState();
    void Pop(engine::Transform* icon);
    ActiveMissionItemState* ActiveState() const;
    RewardMissionItemState* RewardState() const;

    MissionsModel* _missions = nullptr;
    ResourcesModel* _resources = nullptr;
    AudioService* _audio = nullptr;
    CoroutineProviderService* _coroutines = nullptr;
    AMission* _mission = nullptr;
    // True from the outset, so an item that was never hidden counts as active.
    bool _isActive = true;
    engine::Subscription _delay, _finishDelay, _goClick, _rewardClick;
};

}  // namespace campfire
