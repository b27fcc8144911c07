#pragma once

#include "engine/scene/Component.h"

namespace campfire {

// Marks a special-offer card in a template; it has no behaviour of its own.
class ShopItemSpecialOffer : public engine::Component {};

}  // namespace campfire
