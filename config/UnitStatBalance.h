#pragma once

#include <map>
#include <vector>

#include "config/UnitStatBalanceFormula.h"

namespace campfire {

// A unit kind's stat formulas by stat: the first formula listed for a stat is the one kept.
class UnitStatBalance {
public:
    UnitStatBalance() = default;
    explicit UnitStatBalance(const std::vector<UnitStatBalanceFormula>& formulas);

    // The stat's formula at the level; 0 when the kind has none for that stat.
    double GetValue(eUnitStats stat, int level) const;
    bool Has(eUnitStats stat) const { return _byStat.contains(stat); }

private:
    std::map<eUnitStats, UnitStatBalanceFormula> _byStat;
};

}  // namespace campfire
