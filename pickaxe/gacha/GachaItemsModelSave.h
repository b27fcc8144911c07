#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

// One piece of gear the player owns.
class GachaItemSave {
public:
    std::int32_t Id = 0;
    std::int32_t Level = 1;
    bool Equipped = false;

    template <class V>
    void Visit(V& v) {
        v("id", Id);
        v("lvl", Level);
        v("eq", Equipped);
    }
};

class GachaItemsModelSave : public ASaveData {
public:

    std::vector<GachaItemSave> Items;

    template <class V>
    void Visit(V& v) {
        v("items", Items);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
