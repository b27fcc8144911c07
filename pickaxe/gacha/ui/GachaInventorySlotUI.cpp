/*
 * Keeps one grid cell's kind, card pointer and busy flag in step with its empty look. Init stores
 * the kind and picks the icon, then SetItem and RemoveItem swap the cell between taken and empty.
 */
#include "pickaxe/gacha/ui/GachaInventorySlotUI.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace campfire {

void GachaInventorySlotUI::ReadFields(GachaInventorySlotUI& c, const engine::ComponentFields& f) {
    f.ReadObject("slotContainer", c.slotContainer);
    f.ReadRef("iconImage", c.iconImage);
    f.Read("headIcon", c.headIcon);
    f.Read("shirtIcon", c.shirtIcon);
    f.Read("pantsIcon", c.pantsIcon);
    f.Read("randomIcon", c.randomIcon);
}

void GachaInventorySlotUI::Init(eGachaItemType type) {
    _slotType = type;
    SetIcon();
}

void GachaInventorySlotUI::SetIcon() {
    if (!iconImage) return;
    // A kind outside the four cases leaves the sprite as it was.
    switch (_slotType) {
        case eGachaItemType::Head: iconImage->sprite = headIcon; break;
        case eGachaItemType::Shirt: iconImage->sprite = shirtIcon; break;
        case eGachaItemType::Pants: iconImage->sprite = pantsIcon; break;
        case eGachaItemType::Random: iconImage->sprite = randomIcon; break;
    }
}

// Null is accepted and has the same effect as RemoveItem.
void GachaInventorySlotUI::SetItem(GachaInventoryItemUI* itemUI) {
    _itemUI = itemUI;
    _isBusy = itemUI != nullptr;
    if (slotContainer) slotContainer->SetActive(!_isBusy);
}

void GachaInventorySlotUI::RemoveItem() {
    // The cell only forgets the card; destroying it is left to the caller.
    _itemUI = nullptr;
    _isBusy = false;
    if (slotContainer) slotContainer->SetActive(true);
}

engine::Transform& GachaInventorySlotUI::Transform() const { return Object().GetTransform(); }

}  // namespace campfire
