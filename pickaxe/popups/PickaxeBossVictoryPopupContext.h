#pragma once

namespace campfire {

class GachaLootBoxesModel;
class IRewardedTimeSkips;
class PickaxeBossUpdateSignal;
class ShowGachaLootBoxSignal;
class StorageModel;

// What the victory popup reaches, filled when it opens; any may be missing: the popup then does less.
struct PickaxeBossVictoryPopupContext {
    campfire::GachaLootBoxesModel* GachaLootBoxesModel = nullptr;
    // Bound by the shop, above the expedition; none: no video box.
    campfire::IRewardedTimeSkips* RewardedModel = nullptr;
    campfire::StorageModel* StorageModel = nullptr;
    campfire::ShowGachaLootBoxSignal* ShowGachaLootBoxSignal = nullptr;
    campfire::PickaxeBossUpdateSignal* PickaxeBossUpdateSignal = nullptr;
};

}  // namespace campfire
