#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "config/eSlimeType.h"
#include "core/saves/ASaveData.h"
#include "core/saves/SaveWriter.h"

namespace campfire {

class Unit;

struct PositionXYZ {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    PositionXYZ() = default;
    PositionXYZ(float px, float py, float pz) : x(px), y(py), z(pz) {}
    explicit PositionXYZ(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    glm::vec3 Vector() const { return {x, y, z}; }

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

struct MapSlimeTimings {
    // Between waves the cooldown left; during a wave the planned spawning time left.
    float Timer = 0.f;
    // What Timer was last set to at a wave's start or end.
    float TimeTotal = 0.f;
    // Time until the next volley of groups.
    float GroupDelay = 0.f;
    // Freeze of the campfire left; 0 when it is not frozen.
    float CampfireDebuffTimer = 0.f;

    template <class V>
    void Visit(V& v) {
        v("timer", Timer);
        v("total", TimeTotal);
        v("group", GroupDelay);
        v("debuff", CampfireDebuffTimer);
    }
};

// The group recipe of a portal and the size of each of its groups.
struct SlimeGroupGenInfo {
    std::int32_t GroupID = 0;
    std::int32_t UnitsCount = 0;

    template <class V>
    void Visit(V& v) {
        v("id", GroupID);
        v("count", UnitsCount);
    }
};

struct MapPortalInfo {
    std::int32_t ZoneID = 0;
    PositionXYZ Position;
    SlimeGroupGenInfo GenerationInfo;
    bool Validated = false;

    template <class V>
    void Visit(V& v) {
        if constexpr (std::is_same_v<V, SaveWriter>) Validated = true;
        v("zone", ZoneID);
        v("pos", Position);
        v("gen", GenerationInfo);
        v("valid", Validated);
    }
};

struct MapSlimeInfo {
    // The live slime; never written. Null once the unit is gone.
    Unit* UnitReference = nullptr;
    std::int32_t ZoneID = 0;
    eSlimeType UnitType = eSlimeType::Regular;
    PositionXYZ Position;
    float Health = 0.f;
    bool Validated = false;
    // The unit left the map with the scene while alive: its last snapshot stands.
    bool Detached = false;

    // Takes health, kind and position from the unit, when there still is one.
    void RefreshFromUnit();

    template <class V>
    void Visit(V& v) {
        if constexpr (std::is_same_v<V, SaveWriter>) RefreshFromUnit();
        v("zone", ZoneID);
        v("type", UnitType);
        v("pos", Position);
        v("hp", Health);
        v("valid", Validated);
    }
};

struct MapSlimeAttack {
    bool AttackActive = false;
    // Groups not yet sent.
    std::int32_t GroupsToSpawn = 0;
    std::int32_t SlimesTotal = 0;
    // Slimes of the wave not yet killed.
    std::int32_t SlimesLeft = 0;
    std::vector<MapPortalInfo> Portals;
    std::vector<MapSlimeInfo> Slimes;

    template <class V>
    void Visit(V& v) {
        v("active", AttackActive);
        v("toSpawn", GroupsToSpawn);
        v("total", SlimesTotal);
        v("left", SlimesLeft);
        v("portals", Portals);
        v("slimes", Slimes);
    }
};

struct MapSlimesModelSave : ASaveData {
    // The current wave: the next one to be fought, or the one running.
    std::int32_t WaveIdx = 1;
    // The chest of the last milestone wave was claimed.
    bool ClaimedReward = false;
    MapSlimeTimings Timings;
    MapSlimeAttack Attack;

    template <class V>
    void Visit(V& v) {
        v("idx", WaveIdx);
        v("reward", ClaimedReward);
        v("time", Timings);
        v("attack", Attack);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
