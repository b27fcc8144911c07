#include "pickaxe/gacha/GachaItemsModel.h"

#include "core/saves/SaveRangeCheck.h"

namespace campfire {

GachaItemsModel::GachaItemsModel(engine::di::Injector& injector) : ASavableModel(injector) {
    SavesLoad();
    CheckRanges();
}

// Gear levels start at 1 and points are never negative; a slot holds nothing or an item the
// player owns, and is busy exactly when it holds one.
void GachaItemsModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("GachaItemsModelSave");
    check.AtLeast("last_benefit", SaveData->LastBenefitType, 0);
    for (auto& item : SaveData->Items) {
        check.AtLeast("lvl", item.Level, 1);
        check.Amount("points", item.CurrentUpgradePoints);
    }
    for (auto& slot : SaveData->Slots) {
        check.AtLeast("type", slot.Type, 0);
        const bool owned = std::any_of(SaveData->Items.begin(), SaveData->Items.end(),
                                       [&](const GachaItemSave& i) { return i.UniqueId == slot.ItemUniqueId; });
        if (slot.ItemUniqueId != -1 && !owned) {
            check.Fix("item_id", std::to_string(slot.ItemUniqueId), "-1");
            slot.ItemUniqueId = -1;
        }
        const bool busy = slot.ItemUniqueId != -1;
        if (slot.IsBusy != busy) {
            check.Fix("busy", slot.IsBusy ? "true" : "false", busy ? "true" : "false");
            slot.IsBusy = busy;
        }
    }
    if (check.Report()) SavesUpdate();
}

std::vector<GachaInventorySlot> GachaItemsModel::Slots() const {
    std::vector<GachaInventorySlot> slots;
    slots.reserve(SaveData->Slots.size());
    for (const auto& slot : SaveData->Slots) {
        const GachaItemSave* item = nullptr;
        if (slot.IsBusy)
            for (const auto& owned : SaveData->Items)
                if (owned.UniqueId == slot.ItemUniqueId) {
                    item = &owned;
                    break;
                }
        slots.emplace_back(slot, item);
    }
    return slots;
}

}  // namespace campfire
