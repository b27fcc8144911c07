#pragma once

#include <cstdint>

#include "core/saves/ASaveData.h"

namespace campfire {

// Where the expedition hero stands: level and loot stage.
class PickaxeLootData {
public:
    std::int32_t PlayerLevel = 1;
    std::int32_t LootID = 0;

    template <class V>
    void Visit(V& v) {
        v("lvl", PlayerLevel);
        v("loot", LootID);
    }
};

class PickaxeModelSave : public ASaveData {
public:

    PickaxeLootData Loot;

    template <class V>
    void Visit(V& v) {
        v("ld", Loot);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
