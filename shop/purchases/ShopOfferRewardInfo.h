#pragma once

#include <vector>

#include "config/ShopOfferRewardData.h"

namespace engine {
class Transform;
}

namespace campfire {

class ShopOffer;

// What one purchase grants, and where its particles start.
struct ShopOfferRewardInfo {
    ShopOffer* Offer = nullptr;
    std::vector<ShopOfferRewardData> Rewards;
    engine::Transform* OfferTransform = nullptr;
};

}  // namespace campfire
