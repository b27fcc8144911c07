#pragma once

#include <chrono>
#include <type_traits>

#include "core/saves/ASaveData.h"
#include "core/saves/SaveDateTime.h"
#include "core/saves/SaveReader.h"

namespace campfire {

class OfflineProgressModelSave : public ASaveData {
public:

    // When the player last left; a new record holds the moment it was made.
    SaveDateTime LastExitDateTime =
        std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    bool IsOfferBonusPurchased = false;  // the offline-time bonus was granted

    // Not saved: the stored exit time could not be read, so this start counts no time away.
    bool UnreadableExitTime = false;

    template <class V>
    void Visit(V& v) {
        // A broken exit time must not reject the record: the granted bonus beside it would go.
        if constexpr (std::is_same_v<std::remove_const_t<V>, SaveReader>) {
            const SaveReader at = v.Member("lt_ext_dt");
            if (at.Exists() && !at.ReadDateTime(LastExitDateTime)) UnreadableExitTime = true;
        } else {
            v("lt_ext_dt", LastExitDateTime);
        }
        v("has_bonus", IsOfferBonusPurchased);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
