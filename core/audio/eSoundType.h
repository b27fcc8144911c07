#pragma once

#include <cstdint>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The game's sound effects. The audio configuration and other authored data store these
// numbers, so members are only ever added at the end.
CAMPFIRE_ENUM(eSoundType, std::int32_t,
    CampfireEvolution = 0,
    CampfireSound = 1,
    ChoppingWood = 2,
    ConstructionDone = 3,
    CraftUpgradeDone = 4,
    FishingRod = 5,
    GatheringHerbs = 6,
    IdleEnemyAttack = 7,
    IdleSurvivalHelp = 8,
    IdleSurvivorAttack = 9,
    MeatGathering = 10,
    MiningRock = 11,
    MissionDone = 12,
    PickaxeFightLose = 13,
    PickaxeFightWin = 14,
    PickaxePistolAttack = 15,
    PickaxeRifleAttack = 16,
    PickaxeShotgunAttack = 17,
    PickaxeWrenchAttack = 18,
    OpenWindow = 19,
    CloseWindow = 20,
    RefinerySound = 21,
    ResourceStored = 22,
    RewardGet = 23,
    SurvivorRankUpGet = 24,
    TutorialBubbleAppeared = 25,
    UIDefaultTap = 26,
    SpeedUp = 27,
    SurvivorSoulPop = 28,
    LootBoxCard = 29,
    LootBoxOpen = 30,
    PickaxeMining = 31,
    CampfireNewLevel = 32,
    SlimeDestroy = 33,
    SlimeCampfireReduce = 34,
    SpinReward = 35,
    PickaxeBazookaAttack = 36,
    PickaxeBazookaHit = 37);

}  // namespace campfire
