#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enums/eGachaItemBenefit.h"
#include "base/enums/eGachaItemRarity.h"
#include "config/GachaItemBenefitJson.h"
#include "config/GachaItemBenefitsConfig.h"
#include "config/GachaItemJson.h"
#include "config/GachaItemsRarityJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "pickaxe/gacha/GachaInventorySlot.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsBenefitsEffects.h"
#include "pickaxe/gacha/GachaItemsModelSave.h"
#include "pickaxe/renderers/GachaItemsConfig.h"

namespace engine {
class Random;
}

namespace campfire {

// The gacha gear the player owns: the items, one slot per configured kind, equipping, merging
// points into levels, the new-item marks, and the boost totals of the worn gear.
class GachaItemsModel : public ASavableModel<GachaItemsModelSave> {
public:
    explicit GachaItemsModel(engine::di::Injector& injector);
    ~GachaItemsModel() override;

    GachaItem* AddNewItem(const std::string& itemId);
    GachaItem* CreateRandomGachaItem(eGachaItemRarity rarity);
    GachaItem* CreateRandomGachaItem(eGachaItemRarity rarity, eGachaItemType type);
    const GachaItemJson* GetRandomItemJsonByRarity(eGachaItemRarity rarity);
    const GachaItemJson* GetRandomItemJsonByRarity(eGachaItemRarity rarity, eGachaItemType type);
    const GachaItemJson* GetRandomItemByTypeAndRarity(eGachaItemType type, eGachaItemRarity rarity) {
        return GetRandomItemJsonByRarity(rarity, type);
    }
    void AddNewItemByCheats(eGachaItemType type, eGachaItemRarity rarity) { CreateRandomGachaItem(rarity, type); }

    void EquipItem(GachaItem& item);
    // Merge ingredients: never equipped ones.
    void RemoveItems(const std::vector<GachaItem*>& items);
    std::vector<GachaItem*> GetEquippedItems() const;
    GachaItem* GetItemByUniqueId(int id) const;
    // Whether the pointer is one of the owned items (compared, never followed: a window may
    // hold one that a merge has deleted).
    bool OwnsItem(const GachaItem* item) const {
        for (const auto& owned : _items)
            if (owned.get() == item) return item != nullptr;
        return false;
    }
    int GetFreeUniqueId() const;
    std::vector<GachaItem*> GetInventoryItemsBySlotType(eGachaItemType type) const;
    std::vector<GachaItem*> GetAvailableInventoryItemsBySlotType(eGachaItemType type, const GachaItem* exceptItem) const;
    bool CanUpgradeItem(const GachaItem& item) const;
    bool CanUpgradeAnyItemByType(eGachaItemType type) const;
    bool IsAnyNewItem() const;
    bool IsAnyNewItemOfType(eGachaItemType type) const;
    void NewItemUpdated() { OnNewEquip.Raise(); }
    void SetCompleteItemLevelUpEvent(eGachaItemType type) { OnItemCompleteLevelUp.Raise(type); }

    // A new list of the slots; the slots stay the model's.
    std::vector<GachaInventorySlot*> Slots() const;
    const std::vector<std::unique_ptr<GachaItem>>& Items() const { return _items; }
    const GachaItemsBenefitsEffects& BenefitsEffects() const { return _benefitsEffects; }
    // The benefits of the worn gear merged by kind.
    std::vector<GachaItemBenefit> GetListOfActiveBenefits() const;

    engine::Event<const std::vector<GachaItem*>&> OnItemsRemoved;
    engine::Event<eGachaItemType> OnItemCompleteLevelUp;
    engine::Event<> OnUpdateTotalProfitValue;
    engine::Event<eGachaItemBenefit, bool> OnAddBenefitEffect;
    engine::Event<> OnEquipUpdated;
    engine::Event<> OnNewEquip;

private:
    // Null (logged) for a saved kind the content does not know; its entry stays in the save.
    GachaItem* CreateItem(GachaItemSave& save);
    void AddBenefitEffects(GachaItem& item, bool raise);
    void RemoveBenefitEffects(GachaItem& item);
    void CalculateBenefitsEffectsOnStart();
    void OnLevelUpGachaItem(GachaItem& item);
    void RebindSaves();
    void CheckRanges();
    eGachaItemBenefit BaseBenefitType() const;

    engine::Random& _random;
    std::vector<GachaItemJson> _itemsJson;
    std::vector<GachaItemsRarityJson> _raritiesJson;
    std::vector<GachaItemBenefitJson> _benefitsJson;
    const GachaItemsConfig* _config = nullptr;
    const GachaItemBenefitsConfig* _benefitsConfig = nullptr;
    std::vector<std::unique_ptr<GachaItem>> _items;
    std::vector<std::unique_ptr<GachaInventorySlot>> _slots;
    std::vector<engine::Subscription> _levelUps;  // by item, in _items' order
    GachaItemsBenefitsEffects _benefitsEffects;
};

}  // namespace campfire
