#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

// What a production slot is making.
class SlotReceiptdInfo {
public:
    std::int32_t ReceiptID = -1;  // -1: no recipe set
    bool CraftInProgress = false;  // the inputs of the current product were taken
    float TimeTotal = 0.0f;
    float TimeLeft = 0.0f;  // seconds left of the product, or of the wait before trying again

    template <class V>
    void Visit(V& v) {
        v("ReceiptID", ReceiptID);
        v("CraftInProgress", CraftInProgress);
        v("TimeTotal", TimeTotal);
        v("TimeLeft", TimeLeft);
    }
};

// One production slot of a crafting facility.
class SlotSaveData {
public:
    std::int32_t ID = 0;
    bool Unlocked = false;
    bool HasReceiptsInUse = false;
    SlotReceiptdInfo ReceiptdInfo;

    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("Unlocked", Unlocked);
        v("HasReceiptsInUse", HasReceiptsInUse);
        v("ReceiptdInfo", ReceiptdInfo);
    }
};

// One recipe of a crafting facility.
class ReceiptSaveData {
public:
    std::int32_t ID = 0;
    bool Unlocked = false;

    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("Unlocked", Unlocked);
    }
};

// One crafting facility: built or not, its slots and its recipes.
class CraftSaveData {
public:
    bool IsFeatureUnlocked = false;
    std::vector<SlotSaveData> CraftSlots;
    std::vector<ReceiptSaveData> Receipts;
    std::int32_t LastUnlockedOrderID = 0;

    template <class V>
    void Visit(V& v) {
        v("IsFeatureUnlocked", IsFeatureUnlocked);
        v("CraftSlots", CraftSlots);
        v("Receipts", Receipts);
        v("LastUnlockedOrderID", LastUnlockedOrderID);
    }
};

class ResourcesCraftingModelSave : public ASaveData {
public:

    CraftSaveData Refinery;
    CraftSaveData Workbench;

    template <class V>
    void Visit(V& v) {
        v("refinery", Refinery);
        v("workbench", Workbench);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
