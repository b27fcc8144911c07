#pragma once

#include <optional>
#include <string>

namespace campfire {

// A rewarded video that was open when the game last ended.
struct AdsInProgressData {
    bool HasAdsInprogress = false;
    std::optional<std::string> AdsPlacement;

    template <class V>
    void Visit(V& v) {
        v("HasAdsInprogress", HasAdsInprogress);
        v("AdsPlacement", AdsPlacement);
    }
};

}  // namespace campfire
