#pragma once

#include "base/enums/EnumInfo.h"

namespace campfire {

// The steps of the game start sequence, in the order they run. Each subsystem puts its command
// in its step; a step nobody filled yet is passed over.
CAMPFIRE_ENUM(eGameStartStep, int,
    SetupDebugConsole,
    GameContextStart,
    PrepareCloudAnalytics,
    SendStartAnalytics,
    AsyncPreloadSaves,
    AsyncPreloadConfigs,
    PrepareRVs,
    PrepareSocialSdk,
    DelayFrameAfterSdks,
    InjectDebugConsoleCheats,
    DelayFrameAfterCheats,
    InitializeGameAudio,
    InitializeGameUI,
    InitializeFeatureModels,
    CalculateOfflineProgress,
    GameStartCrafting,
    LoadGameMap,
    SetupCamera,
    SpawnLootboxRenderer,
    SpawnGachaRenderer,
    DelayFrameBeforeRelease,
    ReleaseGameLoader,
    ShowOfflineProgress,
    CheckTutorial,
    LateBindings);

// The loader chain, likewise.
CAMPFIRE_ENUM(eLoaderStartStep, int,
    LoaderContextStart,
    CheckConsent,
    LoadGameScene);

}  // namespace campfire
