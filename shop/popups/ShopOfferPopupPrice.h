#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

class CurrencyIconsConfig;
class ShopOffer;
class StorageModel;
class UIButtonComponent;
class UIButtonVisuals;

// The buy button of an offer popup and what it shows: the currency price of a GameCurrency offer
// (the button takes taps only while the wallet holds it), the price label of any other.
class ShopOfferPopupPrice {
public:
    UIButtonComponent* button = nullptr;
    UIButtonVisuals* buttonVisual = nullptr;
    engine::Label* priceText = nullptr;
    engine::SceneObject* currencyPriceGroup = nullptr;
    engine::Label* currencyPriceText = nullptr;
    engine::Image* currencyPriceImage = nullptr;

    void ReadFields(const engine::ComponentFields& f);

    // Shows the price and binds the tap; a GameCurrency offer re-checks the button whenever its
    // currency changes. A missing offer leaves the button inactive.
    void Bind(const ShopOffer* offer, StorageModel* storage, const CurrencyIconsConfig* icons, std::function<void()> onBuy);
    void Unbind();
    void CheckButtonsState();
    bool IsGameCurrency() const;
    // Where a purchase's particles start: the buy button, else the popup.
    engine::Transform* TapTransform(engine::SceneObject& popup) const;

private:
    const ShopOffer* _offer = nullptr;
    StorageModel* _storage = nullptr;
    engine::Subscription _click;
    engine::Subscription _currency;
};

}  // namespace campfire
