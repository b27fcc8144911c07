/*
 * Indexes a unit kind's formulas by stat once, so each lookup is a single map search.
 */
#include "config/UnitStatBalance.h"

namespace campfire {

UnitStatBalance::UnitStatBalance(const std::vector<UnitStatBalanceFormula>& formulas) {
    // try_emplace leaves a key that is already there untouched, so a later duplicate is dropped.
    for (const auto& formula : formulas) _byStat.try_emplace(formula.Param, formula);
}

double UnitStatBalance::GetValue(eUnitStats stat, int level) const {
    const auto it = _byStat.find(stat);
    return it == _byStat.end() ? 0.0 : it->second.GetValue(level);
}

}  // namespace campfire
