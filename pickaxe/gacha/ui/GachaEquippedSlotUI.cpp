/*
 * Switches one place between a worn item's card and its empty look, and passes the card's taps on
 * with the item. Init has to run for taps to be heard; SetItem and RemoveItem work without it.
 */
#include "pickaxe/gacha/ui/GachaEquippedSlotUI.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/gacha/ui/GachaEquippedItemUI.h"

namespace campfire {

void GachaEquippedSlotUI::ReadFields(GachaEquippedSlotUI& c, const engine::ComponentFields& f) {
    f.Read("slotType", c.slotType);
    f.ReadObject("emptySlot", c.emptySlot);
    f.ReadRef("itemUI", c.itemUI);
}

void GachaEquippedSlotUI::Init() {
    if (itemUI) _click = itemUI->OnClickedButton.Subscribe([this](GachaItem& item) { OnClickOnItem.Raise(item); });
}

void GachaEquippedSlotUI::SetItem(GachaItem& item) {
    if (itemUI) {
        itemUI->Object().SetActive(true);
        itemUI->SetData(item);
    }
    if (emptySlot) emptySlot->SetActive(false);
}

// The card is only hidden; its item is not cleared.
void GachaEquippedSlotUI::RemoveItem() {
    if (itemUI) itemUI->Object().SetActive(false);
    if (emptySlot) emptySlot->SetActive(true);
}

void GachaEquippedSlotUI::Unsubscribe() { _click.Reset(); }

}  // namespace campfire
