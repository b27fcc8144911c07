/*
 * Turns the data of each alert's request into the text and sprites of its widgets. The base class
 * calls RefreshInfo when an alert spawns and again when a repeated request refreshes it, so each
 * version sets its widgets afresh and skips those that are null.
 */
#include "ui/alerts/AlertViews.h"

#include <cctype>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/format/TextFormatterExtensions.h"

namespace campfire {

// A value of 1 gives "WORKSHOP MUST BE CRAFTED FIRST"; a value outside the two known ones, such as
// 7, gives "FEATURE MUST BE CRAFTED FIRST".
std::string UnlockCraftingAlert::TextFor(std::int32_t craftingType) {
    const char* what = craftingType == UnlockCraftingAlertRequest::kRefined ? REFINERY
                       : craftingType == UnlockCraftingAlertRequest::kItems ? WORKSHOP
                                                                            : "FEATURE";
    return std::string(what) + " MUST BE CRAFTED FIRST";
}

void UnlockCraftingAlert::RefreshInfo() {
    if (_alertText && _data) _alertText->text = TextFor(_data->CraftingType);
}

void UpgradeCampfireAlert::RefreshInfo() {
    if (_levelLabel && _data) _levelLabel->text = "LVL " + std::to_string(_data->CampfireLevel);
}

void CustomTextAlert::RefreshInfo() {
    if (!_textLabel || !_data) return;
    std::string text = _data->Text;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a signed char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    _textLabel->text = text;
}

template <class T>
void AResourceIncomeAlert<T>::RefreshInfo() {
    if (!this->_data) return;
    if (resourceImage) resourceImage->sprite = this->_data->ResourceIcon;
    if (prevValueText) prevValueText->text = TextFormatterExtensions::exToIdleIncome(this->_data->OldValue, 1, 1);
    if (nextValueText) nextValueText->text = TextFormatterExtensions::exToIdleIncome(this->_data->CurrentValue, 1, 1);
}

// The template's body lives in this file, so each request type used with it must be instantiated
// here or its alert will not link.
template class AResourceIncomeAlert<ResourceAssignAlertRequest>;
template class AResourceIncomeAlert<ResourceUnassignAlertRequest>;

}  // namespace campfire
