/*
 * Writes a reward's sprite and amount text into its widgets, and leaves out whichever widget the
 * template did not bind.
 */
#include "shop/ui/ShopOfferReward.h"

#include "base/format/TextFormatterExtensions.h"
#include "engine/assets/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace campfire {

void ShopOfferReward::ReadFields(const engine::ComponentFields& f) {
    f.ReadRef("rewardImage", rewardImage);
    f.ReadRef("rewardAmountText", rewardAmountText);
}

// Both SetAmount overloads end here, so float and double amounts read alike; widening a float to
// double loses nothing.
std::string ShopOfferReward::FormatAmount(double amount) {
    return "x" + TextFormatterExtensions::exToIdleFormat(amount, 1, 1);
}

void ShopOfferReward::SetData(const std::string& rewardSprite, float rewardAmount) {
    if (rewardImage) rewardImage->sprite = rewardSprite;
    SetAmount(rewardAmount);
}

void ShopOfferReward::SetAmount(float amount) {
    if (rewardAmountText) rewardAmountText->text = FormatAmount(amount);
}

void ShopOfferReward::SetAmount(double amount) {
    if (rewardAmountText) rewardAmountText->text = FormatAmount(amount);
}

}  // namespace campfire
