/*
 * Reads one facility and regroups its flat formula list by parameter. ReadFields loads the list
 * into a temporary and hands it to SetBalance, which can also be called directly with a ready
 * list.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "config/FacilityBalanceFormula.h"
#include "config/FacilityInfoJson.h"
#include "config/FacilityProgressionJson.h"
#include "config/eFacilityType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// One facility of a map ("MapDataFacilities_" + map id).
struct MapDataFacilityJson {
    static constexpr std::string_view kCustomName = "MapDataFacilities_";

    std::int32_t FacilityID = 0;
    eFacilityType FacilityType = eFacilityType::Undefined;
    FacilityInfoJson Info;
    FacilityProgressionJson Progression;
    // The "Balance" list grouped by parameter, each group in document order.
    std::map<eFormulaParams, std::vector<FacilityBalanceFormula>> Balance;

    void ReadFields(JsonFieldReader& r) {
        r.Read("FacilityID", FacilityID);
        r.Read("FacilityType", FacilityType);
        r.Read("Info", Info);
        r.Read("Progression", Progression);
        std::vector<FacilityBalanceFormula> list;
        r.Read("Balance", list);
        SetBalance(list);
    }

    void SetBalance(const std::vector<FacilityBalanceFormula>& list) {
        // Makes a second call replace the old formulas instead of adding to them.
        Balance.clear();
        // The first formula of a parameter creates its group; levels listed as 1, 5, 3 stay in
        // that order, unsorted.
        for (const auto& f : list) Balance[f.Param].push_back(f);
    }
};

}  // namespace campfire
