#pragma once

namespace campfire {

class IRewardedTimeSkips;
class MapSlimesModel;
class SlimesAttackStartSignal;
class SlimesWaveReduceCooldownSignal;
class StorageModel;

// What the slimes info popup reaches, filled when it is injected; any may be missing (a screen
// without the island): the popup then does less, never more.
struct SlimesInfoPopupContext {
    campfire::MapSlimesModel* MapSlimesModel = nullptr;
    campfire::IRewardedTimeSkips* RewardedModel = nullptr;
    campfire::StorageModel* StorageModel = nullptr;
    campfire::SlimesAttackStartSignal* SlimesAttackStartSignal = nullptr;
    campfire::SlimesWaveReduceCooldownSignal* SlimesWaveReduceCooldownSignal = nullptr;
};

}  // namespace campfire
