/*
 * Binds a grid card to an item and turns its taps into an event with that item. The tap
 * subscription is made in Awake, while SetData may run again for another item and renews only the
 * state subscription.
 */
#include "pickaxe/gacha/ui/GachaInventoryItemUI.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/gacha/GachaItem.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialMarkers.h"

namespace campfire {

void GachaInventoryItemUI::ReadFields(GachaInventoryItemUI& c, const engine::ComponentFields& f) {
    GachaItemUI::ReadFields(c, f);
    f.ReadRef("button", c.button);
    f.ReadObject("equippedState", c.equippedState);
    f.ReadObject("notificationDot", c.notificationDot);
}

void GachaInventoryItemUI::Awake() {
    GachaItemUI::Awake();
    if (button) _click = button->OnClicked.Subscribe([this] {
        if (_item) OnClickedButton.Raise(*_item);
    });
}

void GachaInventoryItemUI::SetData(GachaItem& item) {
    // The base goes first, since ShowEquipped reads _item and nothing here sets it.
    GachaItemUI::SetData(item);
    _state = item.OnUpdateState.Subscribe([this] { ShowEquipped(); });
    ShowEquipped();
}

void GachaInventoryItemUI::ShowEquipped() {
    if (equippedState && _item) equippedState->SetActive(_item->IsEquipped());
}

void GachaInventoryItemUI::ShowNotificationDot(bool state) {
    if (notificationDot) notificationDot->SetActive(state);
}

// Only the item's state is let go: the tap subscription must survive on a kept card, as SetData
// does not renew it.
void GachaInventoryItemUI::Unsubscribe() { _state.Reset(); }

void GachaInventoryItemUI::AddTutorialButtonMarkerComponent() {
    TutorialMarkers::AddButtonMarker(Object(), button, kTutorialMarker);
}

void GachaInventoryItemUI::OnDestroy() {
    _state.Reset();
    _click.Reset();
    _slot = nullptr;
    GachaItemUI::OnDestroy();
}

}  // namespace campfire
