#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"
#include "shop/ui/ShopItemPrice.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class AudioService;
class ConfigsProviderService;
class PurchaseShopOfferSignal;
class ShopModel;
class ShopOffer;
class UIButtonComponent;
class WindowsService;

// An offer of more offline time. Self-contained: it takes its signal and services by injection
// and the shop model as an argument, so the offline popup can place it as well as the shop
// (SetData with setInPopup true shows the used-up look once bought).
class ShopItemOfflineOffer : public engine::di::View {
public:
    engine::Label* titleText = nullptr;
    engine::Label* valueText = nullptr;
    ShopItemPrice price;
    engine::SceneObject* enabledText = nullptr;  // shown once the offer is used up
    UIButtonComponent* buyButton = nullptr;
    UIButtonComponent* infoButton = nullptr;

    // The hours added to the cap, rounded to the nearest whole number, halves to the even one.
    static std::string FormatHours(float hours);

    void SetData(ShopOffer& offer, ShopModel* shopModel, bool setInPopup);
    // At a later opening of the shop: price and button state again.
    void Refresh();
    void Unsubscribe() { _purchased.Reset(); }

    ShopOffer* Offer() const { return _offer; }
    engine::Event<ShopItemOfflineOffer&> OnRemoved;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyLimitState();
    void OnBuy();
    void OnInfo();

    PurchaseShopOfferSignal* _purchase = nullptr;
    WindowsService* _windows = nullptr;
    AudioService* _audio = nullptr;
    ConfigsProviderService* _configs = nullptr;
    ShopModel* _shop = nullptr;
    ShopOffer* _offer = nullptr;
    bool _inPopup = false;
    engine::Subscription _removed, _purchased, _buy, _info;
};

}  // namespace campfire
