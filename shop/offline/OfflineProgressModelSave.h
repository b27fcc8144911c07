#pragma once

#include <chrono>

#include "core/saves/ASaveData.h"
#include "core/saves/SaveDateTime.h"

namespace campfire {

class OfflineProgressModelSave : public ASaveData {
public:

    // When the player last left; a new record holds the moment it was made.
    SaveDateTime LastExitDateTime =
        std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    bool IsOfferBonusPurchased = false;  // the offline-time bonus was granted

    template <class V>
    void Visit(V& v) {
        v("lt_ext_dt", LastExitDateTime);
        v("has_bonus", IsOfferBonusPurchased);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
