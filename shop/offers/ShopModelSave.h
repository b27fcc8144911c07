#pragma once

#include <cstdint>
#include <set>

#include "core/saves/ASaveData.h"

namespace campfire {

class ShopModelSave : public ASaveData {
public:

    std::set<std::int32_t> UnlockedOfferKinds;  // eShopOfferUnlock values

    template <class V>
    void Visit(V& v) {
        v("unl", UnlockedOfferKinds);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
