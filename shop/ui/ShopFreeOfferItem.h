/*
 * Declares a card that holds a plain pointer to one free offer, its own copy of the window
 * context, a handle to its countdown routine and two subscriptions. The widget pointers start null
 * and are public, so they are filled in from outside the class.
 */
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
class UIProgressBar;

// A free pack of the gear-up and consumables tabs: available it can be taken; reloading it
// counts down to the next one.
class ShopFreeOfferItem : public engine::Component {
public:
    static constexpr float kTimerPeriod = 0.1f;

    engine::Label* titleText = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Label* valueText = nullptr;
    engine::SceneObject* notification = nullptr;
    engine::SceneObject* timerContainer = nullptr;
    engine::Label* timeText = nullptr;
    UIProgressBar* progressBar = nullptr;
    UIButtonComponent* button = nullptr;

    void SetData(ShopFreeOffer& offer, const ShopWindowContext& context);
    void UpdateData(const ShopWindowContext& context);
    void Unsubscribe();
    void SetState(eFreeOfferState state);

    // Null as long as no offer has been stored on the card, so callers need to check it.
    ShopFreeOffer* Offer() const { return _offer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    void OnClick();

    ShopFreeOffer* _offer = nullptr;
    ShopWindowContext _context;
    // Kept as a member so that the other methods can still reach the routine after the call that
    // started it.
    engine::RoutineHandle _countdown;
    engine::Subscription _state, _click;
};

}  // namespace campfire
