/*
 * Works out a gear item's upgrade costs, merge worth and benefits from its rarity record, and
 * writes lasting changes straight into its save entry. The two preview methods change only the
 * caller's numbers, which Upgrade then stores. SetBenefits has to run before the benefits can be
 * read, and Upgrade refreshes the base one in that list.
 */
#include "pickaxe/gacha/GachaItem.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace campfire {

GachaItem::GachaItem(GachaItemSave* save, const GachaItemData* data, const GachaItemJson& json, const GachaItemsRarityJson& rarity)
    : _save(save), _uniqueId(save->UniqueId), _data(data), _json(json), _rarity(rarity) {
    // Computed in the body because it needs both the save entry and the copied rarity record.
    _nextLevelPoints = CalcUpgradePointsForLevel(Level() + 1);
}

float GachaItem::CalcUpgradePointsForLevel(int level) const {
    if (level <= 0) return 0.f;
    return static_cast<float>(_rarity.PointsFormula.GetValue(level));
}

// Sums the table's points for the target rarity (0 if it has no entry), the whole part of each
// level cost from 2 up, and the rounded current points. At level 3 with 5 from the table, costs of
// 10.5 and 20 and 2.5 current points, that is 5 + 10 + 20 + 2 = 37.
int GachaItem::GetMergePoints(eGachaItemRarity targetRarity) const {
    const auto it = _rarity.MergePointsByRarity.find(targetRarity);
    int points = it == _rarity.MergePointsByRarity.end() ? 0 : it->second;
    for (int l = 2; l <= Level(); ++l) points += static_cast<int>(std::trunc(CalcUpgradePointsForLevel(l)));
    // Halves to even, as the points were always rounded.
    points += static_cast<int>(std::nearbyint(_save->CurrentUpgradePoints));
    return points;
}

// The references carry the state in and out, so nextLevelPoints must come in as the cost of level
// + 1. From level 1 with 5 of 10 points, adding 30 makes 35: 10 buys level 2, 12 buys level 3, and
// 13 remain towards a cost of 20.
bool GachaItem::CalculateUIUpgradeLevel(float points, int& level, float& currentPoints, float& nextLevelPoints, float& extraPoints) const {
    if (level == MaxLevel()) return false;
    currentPoints += points;
    if (currentPoints < nextLevelPoints) return false;
    currentPoints -= nextLevelPoints;
    level += 1;
    while (level != MaxLevel()) {
        nextLevelPoints = CalcUpgradePointsForLevel(level + 1);
        if (nextLevelPoints > currentPoints) return true;
        currentPoints -= nextLevelPoints;
        level += 1;
    }
    // Reached only at the maximum level: what is left over goes to the caller as extra and the bar
    // is emptied. In the other cases extraPoints is left untouched.
    extraPoints = currentPoints;
    currentPoints = 0.f;
    return true;
}

// Pays a shortfall back level by level. From level 3 with 5 points, removing 20 gives -15; the 12
// of level 3 makes -3 and the 10 of level 2 makes 7, so the item ends at level 1 with 7 of 10.
bool GachaItem::CalculateUIDowngradeLevel(float points, int& level, float& currentPoints, float& nextLevelPoints) const {
    currentPoints -= points;
    if (currentPoints >= 0.f) return false;
    if (level <= 0) return false;
    while (level > 0) {
        nextLevelPoints = CalcUpgradePointsForLevel(level);
        level -= 1;
        currentPoints += nextLevelPoints;
        if (currentPoints >= 0.f) break;
    }
    return true;
}

void GachaItem::Upgrade(float currentPoints, int level, float nextLevelPoints) {
    _save->CurrentUpgradePoints = currentPoints;
    // Must be stored before the base benefit is recomputed below, which reads the level from the
    // save. The event comes last, so listeners find the new level and both the old and the new
    // value.
    _save->Level = level;
    _nextLevelPoints = nextLevelPoints;
    for (auto& b : _benefits)
        if (b.IsBase) {
            _oldBaseBenefitValue = b.Value;
            b.Value = GetBaseBenefitValue(0);
            break;
        }
    OnLevelUp.Raise(*this);
}

void GachaItem::SetEquipped(bool state, bool onStart) {
    _isEquipped = state;
    if (!onStart) OnUpdateState.Raise();
}

const GachaItemBenefit* GachaItem::GetBaseBenefit() const {
    for (const auto& b : _benefits)
        if (b.IsBase) return &b;
    return nullptr;
}

// A shift of 1 at level 4 gives the value at level 5, without changing the item.
float GachaItem::GetBaseBenefitValue(int levelShift) const {
    if (!_rarity.HasBaseBenefitFormula) return 0.f;
    return static_cast<float>(_rarity.BaseBenefitFormula.GetValue(Level() + levelShift));
}

// Takes the value for this item's own rarity, 0 if none is listed. A kind the config does not know
// gets an empty name and counts as an increase.
GachaItemBenefit GachaItem::Extra(const GachaItemBenefitJson& json, const GachaItemBenefitsConfig* config) const {
    GachaItemBenefit b;
    b.Type = json.Type;
    const auto value = json.ValuesByRarity.find(Rarity());
    b.Value = value == json.ValuesByRarity.end() ? 0.f : static_cast<float>(value->second);
    const auto* data = config ? config->GetBenefitByType(json.Type) : nullptr;
    b.Name = data ? data->Name : std::string();
    b.IsIncrease = data ? data->IsIncrease : true;
    b.IsBase = false;
    return b;
}

void GachaItem::SetBenefits(eGachaItemBenefit baseBenefitType, eGachaItemBenefit lastBenefitType, const GachaItemBenefitsConfig* benefitsConfig,
                            const std::vector<GachaItemBenefitJson>& benefitsJson, engine::Random& random) {
    _benefits.clear();
    GachaItemBenefit base;
    base.Type = baseBenefitType;
    base.Value = GetBaseBenefitValue(0);
    const auto* data = benefitsConfig ? benefitsConfig->GetBenefitByType(baseBenefitType) : nullptr;
    base.Name = data ? data->Name : std::string();
    base.IsIncrease = data ? data->IsIncrease : true;
    base.IsBase = true;
    _benefits.push_back(base);
    // The base benefit is part of the count, so 1 means no extras.
    if (_rarity.BenefitsCount <= 1) return;

    if (!_save->Benefits.empty()) {
        // A loaded item: its kinds are fixed since its first draw; a kind the pool no longer has is skipped.
        for (const std::int32_t kind : _save->Benefits) {
            for (const auto& json : benefitsJson)
                if (static_cast<std::int32_t>(json.Type) == kind) {
                    _benefits.push_back(Extra(json, benefitsConfig));
                    break;
                }
        }
        return;
    }

    std::vector<const GachaItemBenefitJson*> pool;
    for (const auto& json : benefitsJson) pool.push_back(&json);
    // The range's upper end is excluded, so the roll is 0 to 100 and 51 of 101 results remove the
    // last kind from the pool. No roll is made when that kind equals the base one.
    if (lastBenefitType != baseBenefitType && random.Range(0, 101) >= 50)
        std::erase_if(pool, [lastBenefitType](const GachaItemBenefitJson* j) { return j->Type == lastBenefitType; });
    for (int i = 0; i < _rarity.BenefitsCount - 1; ++i) {
        if (pool.empty()) {
            // The pool ran dry: the item keeps the benefits drawn so far.
            engine::log::Warning("GACHA :: the benefit pool holds fewer kinds than an item of " + std::string(EnumInfo<eGachaItemRarity>::NameOf(Rarity())) +
                                 " draws; " + Id() + " gets " + std::to_string(i) + " extra");
            break;
        }
        const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
        _benefits.push_back(Extra(*pool[index], benefitsConfig));
        // Only the kind is saved; its value is looked up again on each load. Erasing the drawn
        // entry keeps it from being drawn twice.
        _save->Benefits.push_back(static_cast<std::int32_t>(pool[index]->Type));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace campfire
