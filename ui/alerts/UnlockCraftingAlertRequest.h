#pragma once

#include <cstdint>
#include "ui/alerts/AlertRequest.h"

namespace campfire {

// The crafting building that must be crafted first: the values of eCraftingType (0 Refined,
// 1 Items), kept as a number because the crafting subsystem sits above this one.
class UnlockCraftingAlertRequest : public AlertRequest {
public:
    static constexpr std::int32_t kRefined = 0;
    static constexpr std::int32_t kItems = 1;
    std::int32_t CraftingType = kRefined;
};

}  // namespace campfire
