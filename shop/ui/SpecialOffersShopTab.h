#pragma once

#include "engine/core/Subscription.h"
#include "shop/ui/ShopTab.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class OfflineOfferShopSection;

// The special offers: the offline-time offers, or a note that everything is bought.
class SpecialOffersShopTab : public ShopTab {
public:
    OfflineOfferShopSection* offlineOfferSection = nullptr;
    engine::SceneObject* youBoughtAllOffers = nullptr;

    void Init(const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe() override { _empty.Reset(); }

private:
    engine::Subscription _empty;
};

}  // namespace campfire
