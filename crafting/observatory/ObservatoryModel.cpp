/*
 * Turns the observatory's level records into falling factors per resource, plus a table of upgrade
 * times and prices. LoadBalance fills both before Start loads the save and begins the frame tick.
 * Times, prices and factors are all indexed by level, with index 0 as a filler, so a record's
 * position and not a Level field decides which step it describes. The queries clamp the level
 * first, which keeps their indexes inside these lists.
 */
#include "crafting/observatory/ObservatoryModel.h"

#include <algorithm>

#include "core/configs/LocalConfigsService.h"

namespace campfire {

namespace {
// Must cover what Resources() lists: a resource added there without a case here reads as 0
// percent, so its factor stays 1 at every level.
float PercentOf(const ObservatoryBenefitData& b, eResourceItem r) {
    switch (r) {
        case eResourceItem::WoodPlank: return b.WoodPlank;
        case eResourceItem::Cement: return b.Cement;
        case eResourceItem::Gear: return b.Gear;
        case eResourceItem::Fat: return b.Fat;
        case eResourceItem::Chemical: return b.Chemical;
        case eResourceItem::Paper: return b.Paper;
        case eResourceItem::Anvil: return b.Anvil;
        case eResourceItem::Nails: return b.Nails;
        case eResourceItem::Leather: return b.Leather;
        case eResourceItem::Jute: return b.Jute;
        default: return 0.f;
    }
}

std::vector<ObservatoryUpgradesJson> ReadRecords(engine::di::Injector& injector) {
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<ObservatoryUpgradesJson>();
    // No configured list gives an empty one: the model then has no upgrades and every factor is 1.
    return list ? *list : std::vector<ObservatoryUpgradesJson>{};
}
}  // namespace

// Fixes both which resources get a factor list and the order of the rows the queries return.
const std::array<eResourceItem, 10>& ObservatoryModel::Resources() {
    using R = eResourceItem;
    static const std::array<eResourceItem, 10> kResources{R::WoodPlank, R::Cement, R::Gear,  R::Fat,     R::Chemical,
                                                          R::Paper,     R::Anvil,  R::Nails, R::Leather, R::Jute};
    return kResources;
}

ObservatoryModel::ObservatoryModel(engine::di::Injector& injector) : ObservatoryModel(injector, ReadRecords(injector)) {}

ObservatoryModel::ObservatoryModel(engine::di::Injector& injector, std::vector<ObservatoryUpgradesJson> records)
    : ATimedUpgradeModel(injector) {
    LoadBalance(records);
    // Start checks the saved level and timer against UpgradesTotal and GetUpgradeTime, so the
    // balance has to be loaded by now.
    Start("ObservatoryModelSave");
}

void ObservatoryModel::LoadBalance(const std::vector<ObservatoryUpgradesJson>& records) {
    _upgradesTotal = static_cast<int>(records.size());
    // Every listed resource gets an entry even without records, which is why the row queries can
    // dereference Factors(r) unchecked.
    for (const auto r : Resources()) _multipliers[r] = {0.f};
    for (const auto& record : records) {
        _table.UpgradeTime.push_back(record.Upgade.UpgradeTime);
        _table.UpgradePrice.push_back(record.Upgade.UpgradePrice);
        _table.UpgradeSkipPrice.push_back(record.Upgade.SkipPrice);
        // The percentage is a reduction: 12 percent becomes a factor of 0.88.
        for (const auto r : Resources()) _multipliers[r].push_back(1.f - PercentOf(record.Benefits, r) * 0.01f);
    }
    // Factors never rise with the level; a level of 0 percent keeps the previous factor.
    for (auto& [resource, list] : _multipliers) {
        // Turns the filler 0 into 1, meaning no reduction; left at 0 it would pull each later
        // factor down to 0 in the loop below.
        if (list[0] <= 0.f) list[0] = 1.f;
        // Percents of 5, 0 and 12 give {1, 0.95, 1, 0.88}; the third entry is above the one before
        // it and becomes 0.95.
        for (std::size_t i = 1; i < list.size(); ++i)
            if (list[i] == 0.f || list[i] > list[i - 1]) list[i] = list[i - 1];
    }
}

// Null for a resource outside Resources(), which callers taking an arbitrary resource must check.
const std::vector<float>* ObservatoryModel::Factors(eResourceItem resource) const {
    const auto it = _multipliers.find(resource);
    return it == _multipliers.end() ? nullptr : &it->second;
}

float ObservatoryModel::GetUpgradeTime(int currentLevel) const {
    const int c = Clamp(currentLevel);
    // Entry c is the step from c to c + 1. With 3 records, level 2 reads entry 2, and level 3
    // returns 0 because no step is left.
    return c >= _upgradesTotal ? 0.f : _table.UpgradeTime[static_cast<std::size_t>(c)];
}

double ObservatoryModel::GetUpgradeCost(int currentLevel) const {
    const int c = Clamp(currentLevel);
    return c >= _upgradesTotal ? 0.0 : _table.UpgradePrice[static_cast<std::size_t>(c)];
}

float ObservatoryModel::GetMultiplierForResource(eResourceItem resource) const {
    const auto* list = Factors(resource);
    if (!list || list->size() < 2) return 1.f;
    // Level 0 is read as 1, and a level beyond the table uses its last factor.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(Level(), 1)), list->size() - 1);
    return (*list)[at];
}

// Lists what the next step improves: one row for each resource whose factor falls, and none at the
// last level.
std::vector<ObservatoryUpgrade> ObservatoryModel::GetUpgradesForLevel(int currentLevel) const {
    std::vector<ObservatoryUpgrade> rows;
    const int c = Clamp(currentLevel);
    if (c >= _upgradesTotal) return rows;
    const auto at = static_cast<std::size_t>(c);
    for (const auto r : Resources()) {
        const auto& list = *Factors(r);
        // The early return above leaves at below _upgradesTotal, and the lists hold _upgradesTotal
        // + 1 entries, so at + 1 exists.
        if (list[at] > list[at + 1]) rows.push_back({r, list[at], list[at + 1], list.back()});
    }
    return rows;
}

// Unlike GetUpgradesForLevel, this uses the saved level and returns a row for every resource,
// unchanged ones included.
std::vector<ObservatoryUpgrade> ObservatoryModel::GetAllUpgradesInfo() const {
    std::vector<ObservatoryUpgrade> rows;
    if (_upgradesTotal == 0) return rows;
    const auto level = static_cast<std::size_t>(Clamp(Level()));
    // At the last level the next factor is the current one, as there is no entry after it.
    const auto next = Level() < _upgradesTotal ? level + 1 : level;
    for (const auto r : Resources()) {
        const auto& list = *Factors(r);
        rows.push_back({r, list[level], list[next], list.back()});
    }
    return rows;
}

}  // namespace campfire
