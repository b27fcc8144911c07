#pragma once

#include "base/enums/eShopCategory.h"
#include "base/enums/eShopOfferType.h"
#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The one way to open the shop. The start tab is taken as asked only with NeedFocusOnOffer;
// otherwise the shop picks its own start tab.
class ShopWindowWindowRequest : public AWindowRequest {
public:
    eShopCategory StartTab = eShopCategory::LootBoxes;
    bool NeedFocusOnOffer = false;
    eShopOfferType FocusOffer = eShopOfferType::Consumable;
};

}  // namespace campfire
