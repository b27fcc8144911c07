/*
 * Raises an event with the button itself on each tap, and offers two looks and a new-item dot for
 * others to set. A tap changes no colour here; the looks change only when SetToActiveState or
 * SetToInactiveState is called.
 */
#include "pickaxe/gacha/ui/GachaInventoryTabButton.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void GachaInventoryTabButton::ReadFields(GachaInventoryTabButton& c, const engine::ComponentFields& f) {
    f.Read("buttonType", c.buttonType);
    f.ReadRef("button", c.button);
    f.ReadRef("containerImage", c.containerImage);
    f.ReadRef("iconImage", c.iconImage);
    f.ReadObject("notificationDot", c.notificationDot);
    f.Read("activeColor", c.activeColor);
    f.Read("inactiveColor", c.inactiveColor);
    f.Read("activeIconColor", c.activeIconColor);
    f.Read("inactiveIconColor", c.inactiveIconColor);
}

void GachaInventoryTabButton::Awake() {
    // Every completed tap: quick taps between the tabs are never lost.
    if (button) _click = button->onClick.Subscribe([this] { OnClick.Raise(*this); });
}

// After this a tap on the button no longer reaches OnClick.
void GachaInventoryTabButton::OnDestroy() { _click.Reset(); }

// Container and icon are coloured independently, so a button without one of them still works.
void GachaInventoryTabButton::SetToActiveState() {
    if (containerImage) containerImage->color = activeColor;
    if (iconImage) iconImage->color = activeIconColor;
}

void GachaInventoryTabButton::SetToInactiveState() {
    if (containerImage) containerImage->color = inactiveColor;
    if (iconImage) iconImage->color = inactiveIconColor;
}

// Independent of the active look; the tab calls it with its own kind's new-item state.
void GachaInventoryTabButton::ShowNotificationDot(bool state) {
    if (notificationDot) notificationDot->SetActive(state);
}

}  // namespace campfire
