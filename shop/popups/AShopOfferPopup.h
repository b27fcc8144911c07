#pragma once

#include "config/CurrencyIconsConfig.h"
#include "engine/assets/ComponentFields.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/di/Injector.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/popups/ShopOfferPopupPrice.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/AWindowWithArgs.h"
#include "world/storage/StorageModel.h"

namespace campfire {

// An offer popup over its request: the offer it shows, its buy button, and a tap that takes the
// offer and closes the popup once the offer was granted (a Direct one within the tap, a
// GameCurrency one when the wallet held its price).
template <class TRequest>
class AShopOfferPopup : public AWindowWithArgs<TRequest> {
public:
    eWindowType WindowType() const override { return eWindowType::Popup; }

    void Inject(engine::di::Injector& injector) override {
        _shop = injector.TryGet<ShopModel>();
        _purchase = injector.TryGet<PurchaseShopOfferSignal>();
        _storage = injector.TryGet<StorageModel>();
        _configs = injector.TryGet<ConfigsProviderService>();
    }
    void Uninject() override {
        _shop = nullptr;
        _purchase = nullptr;
        _storage = nullptr;
        _configs = nullptr;
    }

    ShopOfferPopupPrice price;
    UIButtonComponent* closeButton = nullptr;

    // The buy button's and the close button's fields.
    void ReadCommonFields(const engine::ComponentFields& f) {
        price.ReadFields(f);
        f.ReadRef("closeButton", closeButton);
    }

    ShopOffer* Offer() const { return _offer; }

    void OnBuyButtonClick() {
        if (!_offer || !_purchase) return;
        bool granted = false;
        ShopOffer* offer = _offer;
        engine::Subscription watch;
        if (_shop) watch = _shop->OnOfferPurchased.Subscribe([&granted, offer](ShopOffer& o) { granted |= &o == offer; });
        _purchase->Dispatch(PurchaseShopOfferData{_offer, price.TapTransform(this->Object())});
        if (granted) this->Close();
    }

protected:
    // The offer this popup shows; null leaves it empty with an inactive button.
    virtual ShopOffer* TakeOffer() {
        if constexpr (requires(TRequest r) { r.Offer; }) return this->WindowArgs ? this->WindowArgs->Offer : nullptr;
        return nullptr;
    }
    virtual void SetData() = 0;

    void OnOpened() override {
        _offer = TakeOffer();
        price.Bind(_offer, _storage, _configs ? _configs->Get<CurrencyIconsConfig>() : nullptr,
                   [this] { OnBuyButtonClick(); });
        _close.Reset();
        if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { this->Close(); });
        SetData();
    }
    void OnBeforeClose() override {
        price.Unbind();
        _close.Reset();
    }

    ShopOffer* _offer = nullptr;
    ShopModel* _shop = nullptr;
    PurchaseShopOfferSignal* _purchase = nullptr;
    StorageModel* _storage = nullptr;
    ConfigsProviderService* _configs = nullptr;
    engine::Subscription _close;
};

}  // namespace campfire
