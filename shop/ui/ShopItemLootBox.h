#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/ui/ShopItemPrice.h"
#include "shop/ui/ShopWindowContext.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace campfire {

class ShopOffer;
class UIButtonComponent;

// A loot box for sale; paid in gems, it is active while the player holds the price.
class ShopItemLootBox : public engine::Component {
public:
    engine::Image* icon = nullptr;
    engine::Label* titleText = nullptr;
    ShopItemPrice price;
    UIButtonComponent* button = nullptr;
    UIButtonComponent* infoButton = nullptr;

    void SetData(ShopOffer& offer, const ShopWindowContext& context);
    void UpdateData(const ShopWindowContext& context);
    void Unsubscribe() { _currency.Reset(); }

    ShopOffer* Offer() const { return _offer; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void UpdateButtonState();
    void OnClick();
    void OnInfoClick();

    ShopOffer* _offer = nullptr;
    ShopWindowContext _context;
    engine::Subscription _currency, _click, _info;
};

}  // namespace campfire
