/*
 * Fills the equipped row from the model's slots and keeps it current. Init links each widget's
 * taps to OnClickOnItem, then SetSlotsOnStart matches each slot to a widget by kind, shows it and
 * follows its updates. Unsubscribe ends both flows.
 */
#include "pickaxe/gacha/ui/GachaInventorySlots.h"

#include <string>

#include "base/enums/EnumInfo.h"
#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "pickaxe/gacha/GachaInventorySlot.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/ui/GachaEquippedSlotUI.h"

namespace campfire {

void GachaInventorySlots::ReadFields(GachaInventorySlots& c, const engine::ComponentFields& f) { f.ReadRefs("slotsUI", c.slotsUI); }

void GachaInventorySlots::Init(GachaItemsModel& model) {
    // A second Init would otherwise deliver each tap and update twice.
    Unsubscribe();
    _slots = model.Slots();
    for (auto* widget : slotsUI) {
        if (!widget) continue;
        widget->Init();
        _subscriptions.push_back(widget->OnClickOnItem.Subscribe([this](GachaItem& item) { OnClickOnItem.Raise(item); }));
    }
    SetSlotsOnStart();
}

void GachaInventorySlots::SetSlotsOnStart() {
    for (GachaInventorySlot* slot : _slots) {
        if (!slot) continue;
        if (!WidgetOf(*slot)) {
            // A template short of a place: the slot's item is simply not shown in the row.
            engine::log::Warning("GACHA :: the inventory's equipped row has no place for " +
                                 std::string(EnumInfo<eGachaItemType>::NameOf(slot->Type())) + "; that slot is not shown");
            continue;
        }
        // Show paints the current state; the subscription serves the updates that follow.
        Show(*slot);
        _subscriptions.push_back(slot->OnUpdateState.Subscribe([this](GachaInventorySlot& s) { Show(s); }));
    }
}

GachaEquippedSlotUI* GachaInventorySlots::WidgetOf(const GachaInventorySlot& slot) const {
    // The first widget of a kind wins: with two Head widgets the second would never be filled.
    for (auto* widget : slotsUI)
        if (widget && widget->slotType == slot.Type()) return widget;
    return nullptr;
}

void GachaInventorySlots::Show(const GachaInventorySlot& slot) {
    GachaEquippedSlotUI* widget = WidgetOf(slot);
    if (!widget) return;
    // A slot flagged busy but without an item is shown as empty.
    if (slot.IsBusy() && slot.Item())
        widget->SetItem(*slot.Item());
    else
        widget->RemoveItem();
}

void GachaInventorySlots::Unsubscribe() {
    _subscriptions.clear();
    // Each widget also lets go of its card's taps.
    for (auto* widget : slotsUI)
        if (widget) widget->Unsubscribe();
}

}  // namespace campfire
