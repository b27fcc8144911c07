/*
 * Switches one slot view between its empty and filled holders and passes taps on to a callback.
 * SetEmpty and SetItem both strip the current handler first, so a slot that should react to taps
 * needs SetCallback after them, each time it is refilled.
 */
#include "pickaxe/ui/PickaxeInventoryItem.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void PickaxeInventoryItem::ReadFields(const engine::ComponentFields& f) {
    f.ReadObject("_emptyHolder", _emptyHolder);
    f.ReadObject("_itemHolder", _itemHolder);
    f.ReadRef("_icon", _icon);
    f.ReadRef("_frame", _frame);
    f.ReadRef("_infoButton", _infoButton);
    f.ReadRef("_level", _level);
    f.Read("_slotType", _slotType);
}

// Drops subscription and callback together and disables the button, so a reused slot cannot call
// the handler of its former content.
void PickaxeInventoryItem::RemoveHandler() {
    _click.Reset();
    _callback = nullptr;
    if (_infoButton) _infoButton->SetInteractivity(false);
}

void PickaxeInventoryItem::SetEmpty() {
    RemoveHandler();
    if (_emptyHolder) _emptyHolder->SetActive(true);
    if (_itemHolder) _itemHolder->SetActive(false);
}

void PickaxeInventoryItem::SetItem(ePickaxeItemType slotType, const std::string& icon, const std::string& frame, int level) {
    // Stored for the tap handler, which hands this value to the callback.
    _slotType = slotType;
    RemoveHandler();
    if (_emptyHolder) _emptyHolder->SetActive(false);
    if (_itemHolder) _itemHolder->SetActive(true);
    if (_icon) {
        _icon->sprite = icon;
        // Without a sprite an image draws a flat box: a piece without an icon shows its frame alone.
        _icon->Object().SetActive(!icon.empty());
    }
    if (_frame) _frame->sprite = frame;
    if (_level) _level->text = "LVL " + std::to_string(level);
}

// Replaces any earlier handler. Without a button the callback is stored but no tap can reach it,
// and an empty callback leaves IsClickable false.
void PickaxeInventoryItem::SetCallback(std::function<void(ePickaxeItemType)> callback) {
    _click.Reset();
    _callback = std::move(callback);
    if (!_infoButton) return;
    _infoButton->SetInteractivity(true);
    _click = _infoButton->OnClicked.Subscribe([this] {
        // The slot type is read at the tap, not when subscribing.
        if (_callback) _callback(_slotType);
    });
}

bool PickaxeInventoryItem::IsClickable() const { return _infoButton && _infoButton->IsInteractable() && _callback; }

// The click handler captures this, so the subscription ends with the component.
void PickaxeInventoryItem::OnDestroy() { _click.Reset(); }

}  // namespace campfire
