#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class ShopOffer;

// A loot-box offer's contents and chances.
class LootBoxOfferPopupRequest : public AWindowRequest {
public:
    ShopOffer* Offer = nullptr;
};

}  // namespace campfire
