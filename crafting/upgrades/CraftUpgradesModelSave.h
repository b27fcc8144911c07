#pragma once

#include <cstdint>
#include <set>

#include "core/saves/ASaveData.h"

namespace campfire {

class CraftUpgradesModelSave : public ASaveData {
public:

    std::set<std::int32_t> Purchased;  // upgrade ids

    template <class V>
    void Visit(V& v) {
        v("buy", Purchased);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
