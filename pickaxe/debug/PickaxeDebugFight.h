#pragma once

#include "engine/routines/Routine.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;
class Unit;

// Console help for looking at the expedition's duel before its mode controller exists:
// "pickaxe_fight" loads the expedition scene, points the camera at it, dresses the hero in the
// first three loots and a gacha head when it wears none, spawns the current boss in front of it,
// places both as the controller will and starts the fight.
class PickaxeDebugFight {
public:
    static constexpr const char* kScene = "Map_0_Pickaxe";
    // The anchor beside the hero the boss stands on.
    static constexpr const char* kEnemyRoot = "EnemyRoot";
    // The boss templates in the order of the expedition's bosses.
    static constexpr const char* kBosses[] = {"Boss_Boar", "Boss_Wolf", "Boss_Bear", "Boss_CaveCrab", "Boss_CaveBear", "Boss_Magma"};
    static constexpr const char* kGachaHead = "cap_1";
    static constexpr float kTargetDelta = 0.05f;

    PickaxeDebugFight() = delete;
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);

    // Each step on its own, for the console line and whoever stages a duel by hand.
    static void DressHero(engine::di::Injector& injector);
    static Unit* FindHero(engine::di::Injector& injector);
    // The boss for the current index, in front of the hero, both registered with the fight.
    static Unit* SpawnBoss(engine::di::Injector& injector, Unit& hero);

private:
    static engine::Routine Fight(engine::di::Injector* injector);
};

}  // namespace campfire
