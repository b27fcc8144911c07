#pragma once

#include "crafting/resources/CraftReceiptPurchaseData.h"
#include "engine/di/Signal.h"

namespace campfire {

// The player buys a recipe.
class CraftReceiptPurchaseSignal : public engine::di::Signal<CraftReceiptPurchaseData> {};

}  // namespace campfire
