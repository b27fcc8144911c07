#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/routines/Routine.h"

namespace engine {
class Runtime;
}
namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;
class IPoolService;
class Unit;

// Wanderers for looking at units and measuring them: taken from the pool onto points of the
// island's mesh around the camp, each walking its own wander tree, and stored again on request.
class UnitsDebugSpawn {
public:
    static constexpr const char* kTemplate = "Unit_Wanderer";
    static constexpr const char* kMapScene = "Map_1";
    static constexpr int kFirstID = 900;
    static constexpr int kMaxCount = 200;
    // Where they gather: the camp.
    static constexpr glm::vec3 kCenter{4.5f, 0.f, -1.f};
    static constexpr float kRadius = 9.f;

    explicit UnitsDebugSpawn(engine::di::Injector& injector);

    // Up to `count` more wanderers (none before the map is loaded); the ones spawned.
    std::vector<Unit*> SpawnWanderers(int count);
    // Back to the pool, all of them.
    void StoreWanderers();
    // Their bars up, hits and effect names popping, every third gathering (a ring filling) and
    // every third asleep (a bubble); off again with false.
    void ShowWidgets(bool on);
    bool ShowingWidgets() const { return static_cast<bool>(_show); }
    const std::vector<Unit*>& Wanderers() const { return _wanderers; }

    // "spawn_wanderers [count]", "store_wanderers" and "wanderers_show [on|off]".
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);

private:
    bool PickPoint(glm::vec3& out);
    void HideWidgets(Unit& unit);
    engine::Routine ShowRoutine();

    engine::di::Injector& _injector;
    engine::Runtime& _runtime;
    IPoolService* _pool = nullptr;  // asked for at the first spawn: the pool comes with the game scene
    std::vector<Unit*> _wanderers;
    engine::RoutineHandle _show;
};

}  // namespace campfire
