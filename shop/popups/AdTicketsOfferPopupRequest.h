#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class ShopOffer;

// An ad-ticket pack.
class AdTicketsOfferPopupRequest : public AWindowRequest {
public:
    ShopOffer* Offer = nullptr;
};

}  // namespace campfire
