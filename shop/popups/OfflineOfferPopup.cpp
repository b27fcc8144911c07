#include "shop/popups/OfflineOfferPopup.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/ui/Label.h"

namespace campfire {

void OfflineOfferPopup::ReadFields(OfflineOfferPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("descriptionText", c.descriptionText);
    c.ReadCommonFields(f);
}

std::string OfflineOfferPopup::FormatDescription(float hours) {
    const double value = std::isfinite(hours) ? hours : 0.0;
    double whole = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) whole = 2.0 * std::round(value / 2.0);
    return "Add " + std::to_string(static_cast<long long>(whole)) + " hours of max idle time!";
}

void OfflineOfferPopup::SetData() {
    if (descriptionText && _offer) descriptionText->text = FormatDescription(_offer->GetFirstReward().Amount);
}

}  // namespace campfire
