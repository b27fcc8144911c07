#pragma once

#include <cstdint>

#include "core/saves/ASaveData.h"

namespace campfire {

class VIPBonusModelSave : public ASaveData {
public:
    std::int32_t AdsWatchedCount = 0;  // videos granted since the last fifth-video bonus

    template <class V>
    void Visit(V& v) {
        v("count", AdsWatchedCount);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
