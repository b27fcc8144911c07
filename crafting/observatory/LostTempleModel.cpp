/*
 * Turns the lost temple's level records into bonus lists for health and damage, and answers
 * questions about times, prices and bonuses by level. The constructor builds the lists and then
 * calls Start, which loads the save and begins the frame tick. Bonuses are indexed by a record's
 * position, while times and prices are searched by its Level.
 */
#include "crafting/observatory/LostTempleModel.h"

#include <algorithm>

#include "core/configs/LocalConfigsService.h"

namespace campfire {

namespace {
std::vector<LostTempleUpgradesJson> ReadRecords(engine::di::Injector& injector) {
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<LostTempleUpgradesJson>();
    return list ? *list : std::vector<LostTempleUpgradesJson>{};
}

// Sets the row order of GetUpgradesForLevel. Each stat here needs a list made in the constructor,
// since at() throws on a missing key.
constexpr eUnitStats kStats[] = {eUnitStats::Health, eUnitStats::Damage};
}  // namespace

LostTempleModel::LostTempleModel(engine::di::Injector& injector) : LostTempleModel(injector, ReadRecords(injector)) {}

LostTempleModel::LostTempleModel(engine::di::Injector& injector, std::vector<LostTempleUpgradesJson> records)
    : ATimedUpgradeModel(injector), _records(std::move(records)) {
    // Index 0 is a filler, so that the first record lands at index 1 and list[L] is the bonus at
    // level L.
    auto& health = _multipliers[eUnitStats::Health] = {0.f};
    auto& damage = _multipliers[eUnitStats::Damage] = {0.f};
    for (const auto& r : _records) {
        damage.push_back(r.Benefits.Damage * 0.01f);
        health.push_back(r.Benefits.Health * 0.01f);
    }
    // Bonuses never fall with the level; a level of 0 percent keeps the previous bonus.
    for (auto& [stat, list] : _multipliers) {
        if (list[0] <= 0.f) list[0] = 0.f;
        for (std::size_t i = 1; i < list.size(); ++i)
            if (list[i] == 0.f || list[i] < list[i - 1]) list[i] = list[i - 1];
    }
    // Has to come last: it calls UpgradesTotal and GetUpgradeTime, which read _records.
    Start("LostTempleModelSave");
}

// Falls back to the last record when no Level matches; null only when there are no records.
const LostTempleUpgradesJson* LostTempleModel::RecordFor(int level) const {
    for (const auto& r : _records)
        if (r.Level == level) return &r;
    return _records.empty() ? nullptr : &_records.back();
}

float LostTempleModel::GetUpgradeTime(int currentLevel) const {
    const int c = Clamp(currentLevel);
    // Record c holds the step from c to c + 1, so the last level has none and yields 0, which
    // StartUpgrade treats as nothing to start.
    const auto* r = c >= UpgradesTotal() ? nullptr : RecordFor(c);
    return r ? r->Upgade.UpgradeTime : 0.f;
}

double LostTempleModel::GetUpgradeCost(int currentLevel) const {
    const int c = Clamp(currentLevel);
    const auto* r = c >= UpgradesTotal() ? nullptr : RecordFor(c);
    return r ? r->Upgade.UpgradePrice : 0.0;
}

float LostTempleModel::GetMultiplierForStat(eUnitStats stat) const {
    const auto it = _multipliers.find(stat);
    // A list shorter than 2 holds just the filler, meaning no records were read.
    if (it == _multipliers.end() || it->second.size() < 2) return 1.f;
    const auto& list = it->second;
    // Level 0 reads as 1 and a level past the table as the last entry; at level 2 the list {0,
    // 0.05, 0.05, 0.08} gives 1.05.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(Level(), 1)), list.size() - 1);
    return 1.f + list[at];
}

std::vector<LostTempleUpgrade> LostTempleModel::GetUpgradesForLevel(int currentLevel) const {
    std::vector<LostTempleUpgrade> rows;
    if (_records.empty()) return rows;
    const auto c = static_cast<std::size_t>(Clamp(currentLevel));
    const auto n = static_cast<std::size_t>(Clamp(currentLevel + 1));
    for (const auto stat : kStats) {
        const auto& list = _multipliers.at(stat);
        // Below the last level, a stat that the next step doesn't raise is left out. At the last
        // level c equals n, and both stats are listed with equal old and new values.
        if (static_cast<int>(c) < UpgradesTotal() && list[c] >= list[n]) continue;
        rows.push_back({stat, list[c], list[n], list.back()});
    }
    return rows;
}

}  // namespace campfire
