#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class ShopModel;
class ShopOffer;

// The dot on the way into the shop while any free offer waits to be taken.
class ShopNotificationChecker : public engine::di::View {
public:
    engine::SceneObject* notification = nullptr;

    void CheckNotification();
    void OnOfferPurchased(ShopOffer& offer);
    void OnOffersUnlocked() { CheckNotification(); }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    ShopModel* _shop = nullptr;
    engine::Subscription _purchased, _free, _unlocked;
};

}  // namespace campfire
