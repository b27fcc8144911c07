/*
 * Writes the first reward's amount into the description as whole hours; the base popup handles
 * opening, buying and closing.
 */
#include "shop/popups/OfflineOfferPopup.h"

#include <cmath>

#include "base/utils/RoundingExtensions.h"
#include "engine/assets/ComponentFields.h"
#include "engine/ui/Label.h"

namespace campfire {

void OfflineOfferPopup::ReadFields(OfflineOfferPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("descriptionText", c.descriptionText);
    c.ReadCommonFields(f);
}

std::string OfflineOfferPopup::FormatDescription(float hours) {
    // NaN or infinity becomes 0 first, since casting either to an integer is undefined. 3.5 hours
    // reads 4.
    const double whole = RoundingExtensions::RoundToEven(std::isfinite(hours) ? hours : 0.0);
    return "Add " + std::to_string(static_cast<long long>(whole)) + " hours of max idle time!";
}

void OfflineOfferPopup::SetData() {
    if (descriptionText && _offer) descriptionText->text = FormatDescription(_offer->GetFirstReward().Amount);
}

}  // namespace campfire
