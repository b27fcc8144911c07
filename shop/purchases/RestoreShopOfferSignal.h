#pragma once

#include "engine/di/Signal.h"

namespace campfire {

class ShopOffer;

// A store would hand back an offer bought before (on a new device).
class RestoreShopOfferSignal : public engine::di::Signal<ShopOffer*> {};

}  // namespace campfire
