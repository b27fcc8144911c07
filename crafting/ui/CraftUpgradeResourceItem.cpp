/*
 * Shows one resource cost and reports taps on it through a callback. The tap subscription lives
 * from OnEnable to OnDisable.
 */
#include "crafting/ui/CraftUpgradeResourceItem.h"

#include "base/format/TextFormatterExtensions.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void CraftUpgradeResourceItem::SetData(eResourceItem resource, double requiredAmount) {
    _resource = resource;
    _requiredAmount = requiredAmount;
}

void CraftUpgradeResourceItem::UpdateAmount(double current) {
    // Computed before the label check, so EnoughResources() is right even on a line without a
    // label.
    _enoughResources = current >= _requiredAmount;
    if (!amountText) return;
    amountText->text = TextFormatterExtensions::exToIdleFormat(current, 1, 1) + "/" + TextFormatterExtensions::exToIdleFormat(_requiredAmount, 1, 1);
    amountText->color = _enoughResources ? engine::Color::White() : notEnoughColor;
}

void CraftUpgradeResourceItem::OnEnable() {
    if (clicker) _click = clicker->OnClicked.Subscribe([this] {
        // The callback is read at tap time, so it may be set after OnEnable.
        if (_callback) _callback(_resource);
    });
}

void CraftUpgradeResourceItem::OnDisable() {
    _click.Reset();
    // After a disable, SetCallback must be called again before taps report anything.
    _callback = nullptr;
}

}  // namespace campfire
