#pragma once

#include <cstdint>
#include <map>

#include "core/saves/ASaveData.h"

namespace campfire {

class GachaLootBoxesModelSave : public ASaveData {
public:

    std::map<std::int32_t, std::int32_t> Boxes;  // loot-box id -> how many are waiting

    template <class V>
    void Visit(V& v) {
        v("box", Boxes);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
