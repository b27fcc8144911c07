/*
 * Turns the request's crafting number into a sentence for the label, doing nothing while either is
 * absent.
 */
#include "ui/alerts/UnlockCraftingAlert.h"

#include "engine/ui/Label.h"

namespace campfire {

std::string UnlockCraftingAlert::TextFor(std::int32_t craftingType) {
    // A value that is neither 0 nor 1, such as 2, ends up as FEATURE.
    const char* what = craftingType == UnlockCraftingAlertRequest::kRefined ? REFINERY
                       : craftingType == UnlockCraftingAlertRequest::kItems ? WORKSHOP
                                                                            : "FEATURE";
    return std::string(what) + " MUST BE CRAFTED FIRST";
}

void UnlockCraftingAlert::RefreshInfo() {
    if (_alertText && _data) _alertText->text = TextFor(_data->CraftingType);
}

}  // namespace campfire
