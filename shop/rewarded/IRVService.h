#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "shop/rewarded/RVRecords.h"
#include "base/enums/EnumInfo.h"

namespace campfire {

// The one door to rewarded videos. The game loads, queries and shows through it and never
// sees the ad SDK behind it.
class IRVService {
public:
    using LoadCallback = std::function<void(RVLoadInfo)>;
    using DisplayCallback = std::function<void(RVDisplayInfo)>;

    virtual ~IRVService() = default;

    // Subscribe with Add (keep the token), unsubscribe with Remove.
    virtual engine::Event<>& OnSdkReady() = 0;
    virtual engine::Event<RVLoadInfo>& OnRewardedLoad() = 0;
    virtual engine::Event<RVDisplayInfo>& OnRewardedDisplay() = 0;
    virtual engine::Event<RVRevenueInfo>& OnRevenueDisplay() = 0;

    virtual void Init() = 0;
    virtual void ShowDebugger() = 0;
    // Nothing happens (no callback, no event) while an ad of the unit is already ready.
    virtual void LoadRewarded(const std::string& adUnitId, LoadCallback callback) = 0;
    // Reports once, on a later frame, when the player closed the video or it failed. Without a
    // ready ad nothing is shown and nobody is called back.
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement, DisplayCallback callback) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) = 0;

    // The placement text is the member name of the enumeration value.
    template <ReflectedEnum E>
    void ShowRewarded(const std::string& adUnitId, E placement, DisplayCallback callback) {
        ShowRewarded(adUnitId, std::string(EnumInfo<E>::NameOf(placement)), std::move(callback));
    }
};

}  // namespace campfire
