/*
 * Describes one repair job as nested records. The cost and the grant share one type, a list of
 * currencies plus a list of resources, but the cost is a plain member while the grant is optional.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CurrencyJson.h"
#include "config/ResourceJson.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

struct ObjectiveInfoJson {
    std::string Name;
    std::string Description;
    std::string InteractButton;
    std::int32_t CampfireRequired = 0;
    std::int32_t UnlocksZone = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Name", Name);
        r.Read("Description", Description);
        r.Read("InteractButton", InteractButton);
        r.Read("CampfireRequired", CampfireRequired);
        r.Read("UnlocksZone", UnlocksZone);
    }
};

// Serves both Require and Reward; either list may be empty.
struct ObjectiveItemsJson {
    std::vector<CurrencyJson> Currency;
    std::vector<ResourceJson> Resource;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Currency", Currency);
        r.Read("Resource", Resource);
    }
};

// One repair job of a map ("MapObjectives_1"): what it costs, what it grants, the zone it opens.
struct MapDataObjectiveJson {
    static constexpr std::string_view kCustomName = "MapObjectives_";

    std::int32_t ObjectiveID = 0;
    ObjectiveInfoJson Info;
    ObjectiveItemsJson Require;
    // Test it before use: it holds no value when the job has no reward.
    std::optional<ObjectiveItemsJson> Reward;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ObjectiveID", ObjectiveID);
        r.Read("Info", Info);
        r.Read("Require", Require);
        // Keeps a job without the field apart from one whose reward has empty lists: the first
        // leaves Reward unset, the second sets it.
        if (r.Has("Reward")) {
            ObjectiveItemsJson reward;
            r.Read("Reward", reward);
            Reward = std::move(reward);
        }
    }
};

}  // namespace campfire
