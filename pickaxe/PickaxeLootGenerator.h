#pragma once

#include <array>
#include <functional>
#include <map>

#include "base/enums/ePickaxeItemType.h"
#include "base/enums/ePickaxeRarity.h"
#include "config/GenerationInfo.h"
#include "units/pickaxe/PickaxePlayerEquip.h"

namespace engine {
class Random;
}

namespace campfire {

class PickaxeModel;

// Rolls one looted piece: its rarity from the pickaxe level, its slot, a special stat, the
// item, its level from the hero's, and its stats grown by level and randomised per stat. Every
// draw is made in the same order whether or not its result is later replaced, so one seed gives
// one sequence of loot.
class PickaxeLootGenerator {
public:
    // The first three loots of a game are fixed: these slots, Common, level 1.
    static constexpr std::array<ePickaxeItemType, 3> START_LOOT_ITEMS{ePickaxeItemType::RangedWeapon, ePickaxeItemType::MeleeWeapon,
                                                                      ePickaxeItemType::Hat};

    // What a roll reads of the expedition.
    struct Inputs {
        const GenerationInfo* Generation = nullptr;
        int LootIndex = 0;
        int PlayerLevel = 1;
        int PlayerMaxLevel = 1;
        std::map<ePickaxeRarity, float> RarityChances;
        std::function<std::map<eUnitStats, float>(ePickaxeRarity)> BaseStats;
    };

    static PickaxePlayerEquip Generate(engine::Random& random, const PickaxeModel& model);
    static PickaxePlayerEquip Generate(engine::Random& random, const Inputs& in);
};

}  // namespace campfire
