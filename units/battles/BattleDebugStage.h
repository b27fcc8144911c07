#pragma once

#include "config/eUnitStats.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;

// Console help for looking at a fight: "stage_fight" calls a wolf beside the first survivor on
// the map and gives every survivor a chance of each special effect, so that every label shows.
class BattleDebugStage {
public:
    static constexpr int kEnemyId = 1099;
    static constexpr float kDistance = 3.f;
    static constexpr int kSides = 8;
    static constexpr float kEffectChance = 20.f;
    // Survivors' own critical chance is a fraction of a percent: without it "CRIT" never shows.
    static constexpr eUnitStats kStagedChances[] = {eUnitStats::CritChance, eUnitStats::Dodge, eUnitStats::Stun,
                                                    eUnitStats::Combo,      eUnitStats::Steal, eUnitStats::Poison};

    BattleDebugStage() = delete;
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);
};

}  // namespace campfire
