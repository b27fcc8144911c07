#pragma once

#include <string>

#include "shop/popups/AShopOfferPopup.h"
#include "shop/popups/OfflineOfferPopupRequest.h"

namespace engine {
class ComponentFields;
class Label;
}  // namespace engine

namespace campfire {

// The offer of more idle time in detail: how many hours it adds, and its buy button.
class OfflineOfferPopup : public AShopOfferPopup<OfflineOfferPopupRequest> {
public:
    static void ReadFields(OfflineOfferPopup& c, const engine::ComponentFields& f);
    // The hours as a whole number, halves to the even neighbour: 2.5 reads 2.
    static std::string FormatDescription(float hours);

    engine::Label* descriptionText = nullptr;

protected:
    void SetData() override;
};

}  // namespace campfire
