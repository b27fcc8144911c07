/*
 * Turns a tap on the worn item's button into an event carrying that item; a tap before any item is
 * set raises nothing.
 */
#include "pickaxe/gacha/ui/GachaEquippedItemUI.h"

#include "engine/assets/ComponentFields.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void GachaEquippedItemUI::ReadFields(GachaEquippedItemUI& c, const engine::ComponentFields& f) {
    GachaItemUI::ReadFields(c, f);
    f.ReadRef("button", c.button);
}

void GachaEquippedItemUI::Start() {
    if (button) _click = button->OnClicked.Subscribe([this] {
        if (_item) OnClickedButton.Raise(*_item);
    });
}

void GachaEquippedItemUI::OnDestroy() {
    // Taps are cut off before the base class tears down.
    _click.Reset();
    GachaItemUI::OnDestroy();
}

}  // namespace campfire
