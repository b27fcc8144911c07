/*
 * Prices a time skip in tokens, sizes the skip earned by a video, and answers a rewarded request
 * at once by spending an ad ticket from storage.
 */
#include "crafting/RewardedTimeSkips.h"

#include <algorithm>
#include <cmath>

#include "engine/di/Injector.h"
#include "world/storage/StorageModel.h"

namespace campfire {

RewardedTimeSkips::RewardedTimeSkips(engine::di::Injector& injector) : _storage(injector.Get<StorageModel>()) {}

int RewardedTimeSkips::GetRequiredTokensForSkipTime(float timeLeft) const {
    float delimiter = 60.f;
    for (const auto& band : Bands)
        if (timeLeft >= band.StartTime) delimiter = band.Delimiter;
    // The negated test also catches a delimiter that is not a number, along with zero and
    // negatives.
    if (!(delimiter > 0.f)) delimiter = 60.f;
    const float tokens = timeLeft / delimiter;
    // Part tokens round up: at 60 s a token, 61 s costs 2, while 0 s still costs 1.
    return tokens < 1.f ? 1 : static_cast<int>(std::ceil(tokens));
}

// A quarter of the full time, in whole minutes, at least one minute.
float RewardedTimeSkips::GetSkipTimeByRV(float totalTime) const {
    // For 1000 s, a quarter is about 4.17 minutes, which rounds up to 5 and returns 300 s.
    const float minutes = std::ceil(std::max(0.f, totalTime) / 4.f / 60.f);
    return std::max(1.f, minutes) * 60.f;
}

bool RewardedTimeSkips::CanUseAdTicket() const { return _storage.Peek(eStorageItem::AdTicket) >= 1.0; }

void RewardedTimeSkips::TryShowRewarded(std::string_view, bool canUseAdTicket, std::function<void(bool)> done) {
    // The ticket is taken before the callback runs; without one, or when tickets are not allowed,
    // the callback gets false.
    const bool ticket = canUseAdTicket && CanUseAdTicket();
    if (ticket) _storage.Take(eStorageItem::AdTicket, 1.0);
    if (done) done(ticket);
}

}  // namespace campfire
