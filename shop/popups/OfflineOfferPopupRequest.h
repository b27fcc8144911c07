#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class ShopOffer;

// An offer of more idle time.
class OfflineOfferPopupRequest : public AWindowRequest {
public:
    ShopOffer* Offer = nullptr;
};

}  // namespace campfire
