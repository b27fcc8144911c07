#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "config/ObservatoryUpgradesJson.h"
#include "crafting/observatory/ATimedUpgradeModel.h"
#include "crafting/observatory/ObservatoryJson.h"
#include "crafting/observatory/ObservatoryModelSave.h"
#include "crafting/observatory/ObservatoryUpgrade.h"

namespace campfire {

// The observatory: its level shortens the crafting time of ten refined resources. Factors fall
// with the level and read 1 where nothing applies.
class ObservatoryModel : public ATimedUpgradeModel<ObservatoryModelSave> {
public:
    // The ten resources, in the order the window lists them.
    static const std::array<eResourceItem, 10>& Resources();

    explicit ObservatoryModel(engine::di::Injector& injector);
    // From the given records instead of the document (benchmarks, model tests).
    ObservatoryModel(engine::di::Injector& injector, std::vector<ObservatoryUpgradesJson> records);

    int UpgradesTotal() const override { return _upgradesTotal; }
    int ObservatoryMaxLevel() const { return _upgradesTotal; }
    float GetUpgradeTime(int currentLevel) const override;
    double GetUpgradeCost(int currentLevel) const;
    float GetMultiplierForResource(eResourceItem resource) const;
    std::vector<ObservatoryUpgrade> GetUpgradesForLevel(int currentLevel) const;
    std::vector<ObservatoryUpgrade> GetAllUpgradesInfo() const;

private:
    void LoadBalance(const std::vector<ObservatoryUpgradesJson>& records);
    const std::vector<float>* Factors(eResourceItem resource) const;

    int _upgradesTotal = 0;
    ObservatoryJson _table;
    std::map<eResourceItem, std::vector<float>> _multipliers;
};

}  // namespace campfire
