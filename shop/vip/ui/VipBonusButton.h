#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"
#include "shop/vip/eVipBonusState.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace campfire {

class PickaxeModel;
class SurvivorsModel;
class UIButtonComponent;
class VipBonusModel;
class WindowsService;

// The HUD button of the VIP bonus: slides in while the offer is available, shows one video's
// coins and drains with the time left; hidden during the expedition.
class VipBonusButton : public engine::di::View {
public:
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kHiddenX = 250.f;
    static constexpr float kFillStep = 0.1f;
    static constexpr float kFillMin = 0.12f;
    static constexpr float kFillRange = 0.76f;

    static void ReadFields(VipBonusButton& c, const engine::ComponentFields& f);
    // 0.12 + 0.76 x the progress clamped to [0, 1]: full is 0.88, never empty.
    static float FillFor(float progress);

    engine::RectTransform* showTransform = nullptr;
    engine::Image* fillerImage = nullptr;
    engine::Label* rewardValue = nullptr;
    UIButtonComponent* button = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;

    void OnStateChanged(eVipBonusState state);
    void OnActivityUpdated();
    void UpdateRewardText();
    void OnClick();
    void Show(bool instant);
    void Hide(bool instant);

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateFill();

    VipBonusModel* _vip = nullptr;
    WindowsService* _windows = nullptr;
    SurvivorsModel* _survivors = nullptr;
    PickaxeModel* _pickaxe = nullptr;
    engine::anim::Tween _move;
    bool _filling = false;
    float _fillIn = 0.f;
    engine::Subscription _state, _ability, _activity, _click;
};

}  // namespace campfire
