#pragma once

#include <string_view>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How much of one raw resource's gathering counts while the player is away.
struct OfflineResourceMultiplierJson {
    eResourceItem Type{};
    float Multiplier = 0.2f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Multiplier", Multiplier);
    }
};

// The "OfflineProgress" document: how much time away counts, in minutes.
struct OfflineProgressJson {
    static constexpr std::string_view kCustomName = "OfflineProgress";

    float MaxOfflineTime = 240.f;   // minutes paid at most
    float BonusOfflineTime = 0.f;   // minutes added once the offline-time bonus was granted
    float MinOfflineTime = 0.f;     // minutes away before income and the popup
    std::vector<OfflineResourceMultiplierJson> Resources;

    void ReadFields(JsonFieldReader& r) {
        r.Read("MaxOfflineTime", MaxOfflineTime);
        r.Read("BonusOfflineTime", BonusOfflineTime);
        r.Read("MinOfflineTime", MinOfflineTime);
        r.Read("Resources", Resources);
    }
};

}  // namespace campfire
