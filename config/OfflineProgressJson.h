#pragma once

#include <string_view>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The "OfflineProgress" document: how much time away counts.
struct OfflineProgressJson {
    static constexpr std::string_view kCustomName = "OfflineProgress";

    double MaxOfflineTime = 4.0 * 3600.0;  // seconds

    void ReadFields(JsonFieldReader& r) { r.Read("MaxOfflineTime", MaxOfflineTime); }
};

}  // namespace campfire
