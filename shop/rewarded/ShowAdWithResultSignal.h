#pragma once

#include "engine/di/Signal.h"
#include "shop/rewarded/RequestAd.h"

namespace campfire {

// Shows a rewarded video and runs the request's success or failure action.
class ShowAdWithResultSignal : public engine::di::Signal<RequestAd> {};

}  // namespace campfire
