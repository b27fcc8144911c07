#pragma once

#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class AMission;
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
    engine::SceneObject* _activeState = nullptr;
    engine::SceneObject* _rewardState = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _description = nullptr;
    engine::Image* _progressFill = nullptr;
    engine::Label* _progressText = nullptr;
    UIButtonComponent* _goButton = nullptr;
    UIButtonComponent* _rewardButton = nullptr;
    engine::Image* _rewardIcon = nullptr;
    engine::Label* _rewardValue = nullptr;
    std::string _softSprite = "Icon_Coins", _hardSprite = "Icon_Gem", _pickaxeSprite = "Icon_Pickaxe",
                _speedUpSprite = "Icon_SpeedUpToken", _nextRegionSprite = "Icon_Torch";

    void ShowActiveMissionState(AMission* mission, bool onStart, bool completeOnStart);
    void ShowCompleteMissionState(AMission* mission, bool onStart, bool completeOnStart);
    void ShowFinishedFromTheStartMission(AMission* mission);
    void Hide();
    void ShowWithoutAnimation();
    void EnableRewardButtonInteract(bool state);
    void OnGoButton();
    void OnRewardButton();
    void StopBounceAnimation();

    AMission* Mission() const { return _mission; }
    bool IsActive() const { return _isActive; }
    float ShownProgress() const;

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
    void SetSlider(float current, float target);
    void StartBounce();
    void BounceCycle(float delay);
    void Pop(engine::SceneObject* object);

    MissionsModel* _missions = nullptr;
    ResourcesModel* _resources = nullptr;
    AudioService* _audio = nullptr;
    CoroutineProviderService* _coroutines = nullptr;
    AMission* _mission = nullptr;
    bool _isActive = true;
    bool _canAnimateSlider = false;
    bool _completeOnStart = false;
    engine::Subscription _updated, _delay, _finishDelay, _goClick, _rewardClick;
    engine::anim::Sequence _bounce;
};

}  // namespace campfire
