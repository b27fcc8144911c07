/*
 * Carries one sale request, as plain values, to its subscribers.
 */
#pragma once

#include "engine/di/Signal.h"
#include "world/selling/SellResourceData.h"

namespace campfire {

class SellResourceSignal : public engine::di::Signal<SellResourceData> {};

}  // namespace campfire
