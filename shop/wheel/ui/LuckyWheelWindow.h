#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "shop/wheel/LuckyWheelRewardsInfo.h"
#include "shop/wheel/ui/LuckyWheelWindowContext.h"
#include "shop/wheel/ui/LuckyWheelWindowRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class LuckyWheelSlot;
class UIButtonComponent;
class UIButtonVisualsRV;

// The lucky wheel: the reward is drawn before the spin, the wheel turns a few times and eases out
// onto its slot, and the reward is granted when it stops (or at once when the window closes
// mid-spin). One of three buttons shows: free, by video, or unavailable with a countdown.
class LuckyWheelWindow : public AWindowWithArgs<LuckyWheelWindowRequest> {
public:
    static constexpr float kBlinkStep = 0.1f;
    static constexpr float kCountdownStep = 0.25f;

    static void ReadFields(LuckyWheelWindow& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    UIButtonComponent* _close = nullptr;
    engine::SceneObject* _wheelOrigin = nullptr;
    std::vector<LuckyWheelSlot*> _slots;
    engine::Label* _spinsCount = nullptr;
    UIButtonComponent* _spinRV = nullptr;
    UIButtonVisualsRV* _spinRVVisuals = nullptr;
    UIButtonComponent* _spinFree = nullptr;
    UIButtonComponent* _spinUnavailable = nullptr;
    engine::SceneObject* _cooldownHolder = nullptr;
    engine::Label* _cooldownTimer = nullptr;
    float _animRotateAngle = 1440.f;
    float _animRotateRandom = 120.f;
    float _animRotateTime = 3.f;
    // The services the window and its slots use; empty until the window is injected.
    LuckyWheelWindowContext Context;

    void ClickOnFreeSpin();
    void ClickOnVideoSpin();
    void UpdateButtons();

    const LuckyWheelRewardsInfo& Rewards() const { return _rewards; }
    std::size_t TargetIndex() const { return _targetIndex; }
    glm::vec3 StartRotation() const { return _startRotation; }
    glm::vec3 TargetRotation() const { return _targetRotation; }
    bool SpinActive() const { return _spinActive; }
    bool GettingReward() const { return _gettingReward; }
    float TimeLeft() const { return _timeLeft; }
    // The wheel's z angle now, degrees in [0, 360).
    float WheelAngle() const;

protected:
    void OnOpened() override;
    void OnBeforeClose() override;
    void Update() override;

private:
    void UpdateRewards();
    void RefreshTicketLook();
    void StartSpin();
    void SpinStep(float delta);
    void FinishSpin();
    void GrantSelected();
    void CountdownTick();
    void SetWheel(const glm::vec3& euler);
    void Unsubscribe();


    LuckyWheelRewardsInfo _rewards;
    std::size_t _targetIndex = 0;
    glm::vec3 _startRotation{0.f};
    glm::vec3 _targetRotation{0.f};
    bool _spinActive = false;
    bool _gettingReward = false;
    float _timeLeft = 0.f;
    std::int64_t _steppedFrame = -1;
    bool _countdownActive = false;
    float _countdownIn = 0.f;
    engine::Subscription _closeClick, _rvClick, _freeClick, _currency, _status, _cooldown;
};

}  // namespace campfire
