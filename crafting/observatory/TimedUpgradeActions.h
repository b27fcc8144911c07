#pragma once

#include <string_view>

#include "core/analytics/AnalyticsModel.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "world/storage/StorageModel.h"

namespace campfire {

// What the observatory's and the lost temple's commands do; the two differ only in the model,
// the analytics call and the placement names.
class TimedUpgradeActions {
public:
    // Coins for the next level; nothing while a step runs, at the last level or when short.
    template <class M>
    static bool Start(M& model, StorageModel& storage) {
        if (model.IsUpgradeInProgress() || model.IsMaxed()) return false;
        const double cost = model.GetUpgradeCost(model.Level());
        if (model.GetUpgradeTime(model.Level()) <= 0.f || !storage.CanTake(eStorageItem::Soft, cost)) return false;
        storage.Take(eStorageItem::Soft, cost);
        model.StartUpgrade();
        return true;
    }

    template <class M>
    static void Skip(M& model, StorageModel& storage, IRewardedTimeSkips& skips, AnalyticsModel& analytics,
                     eSpendSpeedUpTokensPlacement placement) {
        if (!model.IsUpgradeInProgress()) return;
        const int tokens = skips.GetRequiredTokensForSkipTime(model.UpgradeTimeLeft());
        if (!storage.CanTake(eStorageItem::SpeedUpToken, tokens)) return;
        storage.Take(eStorageItem::SpeedUpToken, tokens);
        analytics.TrackSpeedUpTokensSpend(tokens, placement);
        model.SkipUpgrade();
    }

    // The cut is taken from the full length of the running step, as it is at the request.
    template <class M>
    static void Reduce(M& model, IRewardedTimeSkips& skips, eRewardedPlacement placement) {
        if (!model.IsUpgradeInProgress() || (!skips.IsRewardedReady() && !skips.CanUseAdTicket())) return;
        const float cut = skips.GetSkipTimeByRV(model.GetUpgradeTime(model.Level()));
        skips.TryShowRewarded(placement, true, [&model, cut](bool granted) {
            if (granted) model.ReduceUpgradeTime(cut);
        });
    }
};

}  // namespace campfire
