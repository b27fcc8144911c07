#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class ShopOffer;

// The gear-up offer shown after a lost boss fight.
class PickaxeSpecialOfferPopupRequest : public AWindowRequest {
public:
    ShopOffer* Offer = nullptr;
};

}  // namespace campfire
