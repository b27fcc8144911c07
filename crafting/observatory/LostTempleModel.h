#pragma once

#include <map>
#include <vector>

#include "config/LostTempleUpgradesJson.h"
#include "config/eUnitStats.h"
#include "crafting/observatory/ATimedUpgradeModel.h"
#include "crafting/observatory/LostTempleModelSave.h"
#include "crafting/observatory/LostTempleUpgrade.h"

namespace campfire {

// The lost temple: its level raises the health and damage of every survivor. Bonuses rise
// with the level; times and prices are looked up by the records' Level.
class LostTempleModel : public ATimedUpgradeModel<LostTempleModelSave> {
public:
    explicit LostTempleModel(engine::di::Injector& injector);
    LostTempleModel(engine::di::Injector& injector, std::vector<LostTempleUpgradesJson> records);

    int UpgradesTotal() const override { return static_cast<int>(_records.size()); }
    int MaxLevel() const { return UpgradesTotal(); }
    float GetUpgradeTime(int currentLevel) const override;
    double GetUpgradeCost(int currentLevel) const;
    // 1 + the bonus of the current level for Health and Damage; 1 for every other stat.
    float GetMultiplierForStat(eUnitStats stat) const;
    std::vector<LostTempleUpgrade> GetUpgradesForLevel(int currentLevel) const;

private:
    const LostTempleUpgradesJson* RecordFor(int level) const;

    std::vector<LostTempleUpgradesJson> _records;
    std::map<eUnitStats, std::vector<float>> _multipliers;
};

}  // namespace campfire
