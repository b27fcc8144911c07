/*
 * Declares the daily card with three alternative layouts, of which SetData turns on the one that
 * fits the offer's reward count. The card keeps a pointer to the offer and a copy of the context
 * for later taps.
 */
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/ui/ShopItemPrice.h"
#include "shop/ui/ShopWindowContext.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class ShopOffer;
class ShopOfferReward;
class UIButtonComponent;

// A daily offer of the calendar: one, two or three rewards whose pictures grow with the amount.
class ShopItemDaily : public engine::Component {
public:
    engine::SceneObject* oneItemGroup = nullptr;
    ShopOfferReward* oneItemReward = nullptr;
    engine::SceneObject* twoItemsGroup = nullptr;
    // Slot i takes reward i, so the order here is the order on screen; null entries are skipped.
    // The three-item list works the same way.
    std::vector<ShopOfferReward*> twoItemsRewards;
    engine::SceneObject* threeItemsGroup = nullptr;
    std::vector<ShopOfferReward*> threeItemsRewards;
    ShopItemPrice price;
    UIButtonComponent* button = nullptr;

    void SetData(ShopOffer& offer, const ShopWindowContext& context);
    void UpdateData(const ShopWindowContext& context);
    // Empty because the card's only subscription is its button click, which lasts until OnDestroy.
    void Unsubscribe() {}

    ShopOffer* Offer() const { return _offer; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    ShopOffer* _offer = nullptr;
    ShopWindowContext _context;
    engine::Subscription _click;
};

}  // namespace campfire
