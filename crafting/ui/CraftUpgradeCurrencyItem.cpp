/*
 * Shows one currency cost as "held/needed". SetData only stores the need, so UpdateAmount must
 * follow it before the label is right.
 */
#include "crafting/ui/CraftUpgradeCurrencyItem.h"

#include "base/format/TextFormatterExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace campfire {

void CraftUpgradeCurrencyItem::SetData(eStorageItem type, const std::string& icon, double requiredAmount) {
    _type = type;
    _requiredAmount = requiredAmount;
    if (currencyIcon) currencyIcon->sprite = icon;
}

void CraftUpgradeCurrencyItem::UpdateAmount(double current) {
    if (!amountText) return;
    amountText->text = TextFormatterExtensions::exToIdleFormat(current, 1, 1) + "/" + TextFormatterExtensions::exToIdleFormat(_requiredAmount, 1, 1);
    // Exactly the needed amount is enough: 50 of 50 stays white, 49 of 50 takes notEnoughColor.
    amountText->color = current >= _requiredAmount ? engine::Color::White() : notEnoughColor;
}

}  // namespace campfire
