#pragma once

#include <functional>

#include "core/rewarded/eRewardedPlacement.h"

namespace campfire {

// A video asked for by signal: what happens when it is granted and when it is not.
struct RequestAd {
    eRewardedPlacement Placement = eRewardedPlacement::Undefined;
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;
};

}  // namespace campfire
