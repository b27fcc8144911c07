#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/ui/ShopItemPrice.h"
#include "shop/ui/ShopWindowContext.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class ShopOffer;
class UIButtonComponent;

// A currency, ticket, token or picks pack: what it gives, its price, a first-purchase badge,
// and during the shop tutorial a free price on the first coin pack.
class ShopItemConsumable : public engine::Component {
public:
    static constexpr const char* kTutorialMarker = "ShopCoinsOffer";

    engine::SceneObject* root = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* valueText = nullptr;
    engine::Label* titleText = nullptr;
    ShopItemPrice price;
    engine::SceneObject* firstPurchase = nullptr;
    engine::Label* firstPurchaseText = nullptr;
    engine::Image* firstPurchaseIcon = nullptr;
    engine::SceneObject* freePriceGroup = nullptr;
    UIButtonComponent* button = nullptr;

    // "x" and the amount rounded to a whole number, halves up.
    static std::string FormatCount(float amount);

    virtual void SetData(ShopOffer& offer, const ShopWindowContext& context);
    virtual void UpdateData(const ShopWindowContext& context);
    virtual void Unsubscribe();
    void HideFirstPurchase();
    void SetTutorialState(bool state);

    ShopOffer* Offer() const { return _offer; }
    bool IsTutorialState() const { return _isTutorialState; }

protected:
    void Awake() override;
    void OnDestroy() override;

    ShopOffer* _offer = nullptr;
    ShopWindowContext _context;

private:
    void ShowReward();
    void UpdateButtonState();
    void SubscribeCurrency();
    void ShowFirstPurchase();
    void OnClick();

    bool _isTutorialState = false;
    engine::Subscription _currency, _click;
};

}  // namespace campfire
