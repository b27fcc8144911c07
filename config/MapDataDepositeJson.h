#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/BalanceParamFormula.h"
#include "config/ResourceBalanceFormula.h"
#include "config/eResourceDeposit.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

struct DepositInfoJson {
    std::string Name;
    std::string Description;
    bool IsMobile = false;     // an animal that moves
    bool IsRenewable = false;  // refills after a cooldown

    void ReadFields(JsonFieldReader& r) {
        r.Read("Name", Name);
        r.Read("Description", Description);
        r.Read("IsMobile", IsMobile);
        r.Read("IsRenewable", IsRenewable);
    }
};

// Coin tips: blows before a tip, and the weighted reward multipliers.
struct DepositTipsJson {
    std::int32_t MinBlows = 0;
    std::int32_t MaxBlows = 0;
    std::vector<std::int32_t> RewardMultipliers;
    std::vector<std::int32_t> RewardWeights;

    void ReadFields(JsonFieldReader& r) {
        r.Read("MinBlows", MinBlows);
        r.Read("MaxBlows", MaxBlows);
        r.Read("RewardMultipliers", RewardMultipliers);
        r.Read("RewardWeights", RewardWeights);
    }
    // Each multiplier repeated by its weight, in list order.
    std::vector<std::int32_t> WeightedMultipliers() const {
        std::vector<std::int32_t> out;
        for (std::size_t i = 0; i < RewardMultipliers.size() && i < RewardWeights.size(); ++i)
            for (std::int32_t n = 0; n < RewardWeights[i]; ++n) out.push_back(RewardMultipliers[i]);
        return out;
    }
};

// One kind of deposit in one zone of a map ("MapDataDeposites_1").
struct MapDataDepositeJson {
    static constexpr std::string_view kCustomName = "MapDataDeposites_";

    eResourceDeposit DepositType = eResourceDeposit::Undefined;
    std::int32_t DepositIndex = 0;  // the zone
    DepositInfoJson Info;
    DepositTipsJson Tips;
    std::vector<ResourceBalanceFormula> Resources;
    std::vector<BalanceParamFormula> Balance;

    void ReadFields(JsonFieldReader& r) {
        r.Read("DepositType", DepositType);
        r.Read("DepositIndex", DepositIndex);
        r.Read("Info", Info);
        r.Read("Tips", Tips);
        r.Read("Resources", Resources);
        r.Read("Balance", Balance);
    }
};

}  // namespace campfire
