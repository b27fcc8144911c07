#pragma once

#include <cstdint>

#include "core/saves/ASaveData.h"

namespace campfire {

class GachaLootBoxesModelSave : public ASaveData {
public:

    std::int32_t OpenLootBoxesCount = 0;  // pickaxe boxes opened so far

    template <class V>
    void Visit(V& v) {
        v("opened", OpenLootBoxesCount);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
