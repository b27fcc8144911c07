#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class ShopOffer;

// A speed-up token pack.
class SpeedUpTokensOfferPopupRequest : public AWindowRequest {
public:
    ShopOffer* Offer = nullptr;
};

}  // namespace campfire
