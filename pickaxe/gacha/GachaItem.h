#pragma once

#include <string>
#include <vector>

#include "base/enums/eGachaItemBenefit.h"
#include "base/enums/eGachaItemRarity.h"
#include "base/enums/eGachaItemType.h"
#include "config/GachaItemBenefitJson.h"
#include "config/GachaItemBenefitsConfig.h"
#include "config/GachaItemJson.h"
#include "config/GachaItemsRarityJson.h"
#include "engine/core/Event.h"
#include "pickaxe/gacha/GachaItemBenefit.h"
#include "pickaxe/gacha/GachaItemsModelSave.h"
#include "pickaxe/renderers/GachaItemData.h"

namespace engine {
class Random;
}

namespace campfire {

// A piece of gacha gear the player owns: its saved entry (changes to the item are changes to
// the save), what the content says of its kind and rarity, and its benefits.
class GachaItem {
public:
    GachaItem(GachaItemSave* save, const GachaItemData* data, const GachaItemJson& json, const GachaItemsRarityJson& rarity);
    GachaItem(const GachaItem&) = delete;
    GachaItem& operator=(const GachaItem&) = delete;

    int UniqueId() const { return _uniqueId; }
    const std::string& Id() const { return _save->Id; }
    int Level() const { return _save->Level; }
    float CurrentLevelPoints() const { return _save->CurrentUpgradePoints; }
    float NextLevelPoints() const { return _nextLevelPoints; }
    int MaxLevel() const { return _rarity.MaxLevel; }
    bool IsMaxLevel() const { return Level() == MaxLevel(); }
    const std::string& Name() const { return _json.Name; }
    eGachaItemType Type() const { return _json.Type; }
    eGachaItemRarity Rarity() const { return _json.Rarity; }
    std::string Icon() const { return _data ? _data->Icon : std::string(); }
    bool IsEquipped() const { return _isEquipped; }
    bool IsNewItem() const { return _save->IsNewItem; }
    const std::vector<GachaItemBenefit>& Benefits() const { return _benefits; }
    float OldBaseBenefitValue() const { return _oldBaseBenefitValue; }
    const GachaItemsRarityJson& RarityRecord() const { return _rarity; }

    // Points from level - 1 to level; 0 for level 0 or less.
    float CalcUpgradePointsForLevel(int level) const;
    // What this item gives when merged into an item of the target rarity.
    int GetMergePoints(eGachaItemRarity targetRarity) const;
    // The upgrade popup's preview; returns whether the level changed. Nothing is stored.
    bool CalculateUIUpgradeLevel(float points, int& level, float& currentPoints, float& nextLevelPoints, float& extraPoints) const;
    bool CalculateUIDowngradeLevel(float points, int& level, float& currentPoints, float& nextLevelPoints) const;
    // Takes the preview's result; OnLevelUp also when only points were added.
    void Upgrade(float currentPoints, int level, float nextLevelPoints);
    void LookAtItem() { _save->IsNewItem = false; }
    void SetEquipped(bool state, bool onStart);

    const GachaItemBenefit* GetBaseBenefit() const;
    float GetBaseBenefitValue(int levelShift) const;
    // Builds the list once: the base benefit, then the saved extra kinds, or a fresh draw from
    // the pool (recorded in the save).
    void SetBenefits(eGachaItemBenefit baseBenefitType, eGachaItemBenefit lastBenefitType, const GachaItemBenefitsConfig* benefitsConfig,
                     const std::vector<GachaItemBenefitJson>& benefitsJson, engine::Random& random);

    // The save entry moved (the record's list grew or shrank).
    void Rebind(GachaItemSave* save) { _save = save; }

    engine::Event<> OnUpdateState;
    engine::Event<GachaItem&> OnLevelUp;

private:
    GachaItemBenefit Extra(const GachaItemBenefitJson& json, const GachaItemBenefitsConfig* config) const;

    GachaItemSave* _save;
    int _uniqueId;  // kept here too: the entry it came from may have moved
    const GachaItemData* _data;
    GachaItemJson _json;
    GachaItemsRarityJson _rarity;
    bool _isEquipped = false;
    std::vector<GachaItemBenefit> _benefits;
    float _nextLevelPoints = 0.f;
    float _oldBaseBenefitValue = 0.f;
};

}  // namespace campfire
