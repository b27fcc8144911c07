/*
 * Keeps the last campfire level and the ad in progress between runs.
 */
#pragma once

#include <cstdint>

#include "core/analytics/AdsInProgressData.h"
#include "core/saves/ASaveData.h"

namespace campfire {

struct AnalyticsModelSave : ASaveData {
    std::int32_t LastCampfireLevel = 1;  // sent with most events
    AdsInProgressData AdsInProgress;

    template <class V>
    void Visit(V& v) {
        // The quoted keys name the stored fields; renaming one loses its old value.
        v("campfire", LastCampfireLevel);
        v("ads", AdsInProgress);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
