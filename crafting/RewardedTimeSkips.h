#pragma once

#include <vector>

#include "crafting/IRewardedTimeSkips.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class StorageModel;

// The game's time skips until the rewarded subsystem binds its own: tokens by time bands (one
// band from 0 s at 60 s a token), ad tickets from the wallet, no videos offline of an ad network.
class RewardedTimeSkips : public IRewardedTimeSkips {
public:
    struct TimeSkip {
        float StartTime = 0.f;
        float Delimiter = 60.f;
    };

    explicit RewardedTimeSkips(engine::di::Injector& injector);

    int GetRequiredTokensForSkipTime(float timeLeft) const override;
    float GetSkipTimeByRV(float totalTime) const override;
    bool IsRewardedReady() const override { return false; }
    bool CanUseAdTicket() const override;
    void TryShowRewarded(std::string_view placement, bool canUseAdTicket, std::function<void(bool granted)> done) override;

    // Ascending start times; the last band that has started sets the price.
    std::vector<TimeSkip> Bands{{0.f, 60.f}};

private:
    StorageModel& _storage;
};

}  // namespace campfire
