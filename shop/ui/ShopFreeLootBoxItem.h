#pragma once

#include "base/enums/eFreeOfferState.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "shop/ui/ShopWindowContext.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class ShopFreeOffer;
class UIButtonComponent;
class UIButtonVisualsRV;
class UIProgressBar;

// The free loot box: available it opens at once; reloading with a rewarded view left it opens
// after a video (or a ticket); with none left it waits for its timer.
class ShopFreeLootBoxItem : public engine::Component {
public:
    static constexpr float kTimerPeriod = 0.1f;

    engine::Label* titleText = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::SceneObject* notification = nullptr;
    engine::SceneObject* timerContainer = nullptr;
    engine::Label* timeText = nullptr;
    UIProgressBar* progressBar = nullptr;
    UIButtonComponent* button = nullptr;
    UIButtonComponent* rvButton = nullptr;
    UIButtonVisualsRV* rvVisuals = nullptr;
    UIButtonComponent* infoButton = nullptr;

    void SetData(ShopFreeOffer& offer, const ShopWindowContext& context);
    void UpdateData(const ShopWindowContext& context);
    void Unsubscribe();
    void SetState(eFreeOfferState state);

    ShopFreeOffer* Offer() const { return _offer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    void RefreshRewardedButton();
    void OnClick();
    void OnInfoClick();

    ShopFreeOffer* _offer = nullptr;
    ShopWindowContext _context;
    engine::RoutineHandle _countdown;
    engine::Subscription _state, _rewarded, _currency, _click, _rvClick, _info;
};

}  // namespace campfire
