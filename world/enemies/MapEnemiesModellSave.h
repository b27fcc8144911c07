#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

class EnemySaveData {
public:
    std::int32_t EnemyUniqID = 0;
    std::int32_t EnemyLevel = 0;
    float Cooldown = -1.f;  // respawn seconds left; at or below 0: may spawn

    bool CanSpawn() const { return Cooldown <= 0.f; }

    template <class V>
    void Visit(V& v) {
        v("id", EnemyUniqID);
        v("lvl", EnemyLevel);
        v("cd", Cooldown);
    }
};

class MapEnemiesModellSave : public ASaveData {
public:

    std::vector<EnemySaveData> Enemies;

    template <class V>
    void Visit(V& v) {
        v("enemies", Enemies);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
