/*
 * Persists the souls still waiting to respawn, as a list of zone and remaining cooldown pairs, and
 * then visits the fields of the base save.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

// A soul waiting to come back.
class SoulSaveData {
public:
    std::int32_t ZoneID = 0;
    float Cooldown = 0.f;

    template <class V>
    void Visit(V& v) {
        v("id", ZoneID);
        v("cd", Cooldown);
    }
};

class MapSoulsModelSave : public ASaveData {
public:

    std::vector<SoulSaveData> Souls;

    template <class V>
    void Visit(V& v) {
        v("souls", Souls);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
