/*
 * Fills one requirement row: SetData sets the need, then UpdateCurrentAmount writes the held
 * amount beside it.
 */
#include "world/objectives/MapObjectiveRequireItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "base/format/TextFormatterExtensions.h"

namespace campfire {

void MapObjectiveRequireItem::SetData(const std::string& icon, double required) {
    if (resourceIcon) resourceIcon->sprite = icon;
    _requiredAmount = required;
    // No held amount is negative, so even a first amount of 0 differs and is drawn.
    _currentAmount = -1.0;
}

void MapObjectiveRequireItem::UpdateCurrentAmount(double current) {
    if (current == _currentAmount) return;
    // Stored before the label check, so IsMet works without a label.
    _currentAmount = current;
    if (!amountText) return;
    amountText->text =
        TextFormatterExtensions::exToIdleFormat(current, 1, 1) + "/" + TextFormatterExtensions::exToIdleFormat(_requiredAmount, 1, 1);
    // Holding exactly the needed amount counts as enough.
    amountText->color = _requiredAmount <= current ? engine::Color{1.f, 1.f, 1.f, 1.f} : notEnoughColor;
}

}  // namespace campfire
