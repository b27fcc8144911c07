#pragma once

#include "engine/di/Signal.h"

namespace engine {
class Transform;
}

namespace campfire {

class ShopOffer;

// A shop offer taken from a view; the transform is the tapped view's, where the reward's
// particles start.
struct PurchaseShopOfferData {
    ShopOffer* Offer = nullptr;
    engine::Transform* OfferTransform = nullptr;
};

class PurchaseShopOfferSignal : public engine::di::Signal<PurchaseShopOfferData> {};

}  // namespace campfire
