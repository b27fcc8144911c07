#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/enums/eState.h"
#include "base/json/JsonFieldReader.h"
#include "config/CraftUpgradeCurrencyJson.h"
#include "config/CraftUpgradeResourcesJson.h"
#include "config/eCraftUpgradeType.h"

namespace campfire {

// One node of the craft-upgrade tree; the document's order is the node order.
struct CraftUpgradeJson {
    static constexpr std::string_view kCustomName = "CraftUpgrades";

    eCraftUpgradeType Type = eCraftUpgradeType::Campfire;
    std::string Id;
    std::string ParentId;
    // Only Purchased is honoured: the node is owned from the first start.
    eState StartState = eState::Undefined;
    std::int32_t Level = 0;
    float Parameter = 0.f;
    float PositionX = 0.f;
    float PositionY = 0.f;
    CraftUpgradeResourcesJson Resources;
    CraftUpgradeCurrencyJson Currency;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Id", Id);
        r.Read("ParentId", ParentId);
        r.Read("StartState", StartState);
        r.Read("Level", Level);
        r.Read("Parameter", Parameter);
        r.Read("PositionX", PositionX);
        r.Read("PositionY", PositionY);
        r.Read("Resources", Resources);
        r.Read("Currency", Currency);
    }
};

}  // namespace campfire
