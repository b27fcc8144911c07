/*
 * Holds the enemies' saved levels and respawn waits; a record is itself the cooldown view that
 * GetCooldownData hands out, so the countdown in the save is what the reader sees.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"
#include "world/enemies/IEnemyColldown.h"

namespace campfire {

class EnemySaveData : public IEnemyColldown {
public:
    EnemySaveData() = default;
    EnemySaveData(std::int32_t id, std::int32_t level, float cooldown) : EnemyUniqID(id), EnemyLevel(level), Cooldown(cooldown) {}

    std::int32_t EnemyUniqID = 0;
    std::int32_t EnemyLevel = 0;
    float Cooldown = -1.f;  // respawn seconds left; at or below 0: may spawn

    std::int32_t ID() const override { return EnemyUniqID; }
    float CooldownLeft() const override { return Cooldown; }

    template <class V>
    void Visit(V& v) {
        v("id", EnemyUniqID);
        v("lvl", EnemyLevel);
        v("cd", Cooldown);
    }
};

class MapEnemiesModellSave : public ASaveData {
public:

    // One record an id: lookups take the first match. Pointers to records go stale when the list
    // grows.
    std::vector<EnemySaveData> Enemies;

    template <class V>
    void Visit(V& v) {
        v("enemies", Enemies);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
