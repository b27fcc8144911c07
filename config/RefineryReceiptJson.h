#pragma once

#include <string_view>

#include "config/CraftingReceiptJson.h"

namespace campfire {

// Names the refinery's recipe document; its records are CraftingReceiptJson.
struct RefineryReceiptJson : CraftingReceiptJson {
    static constexpr std::string_view kCustomName = "RefineryReceipts";
};

}  // namespace campfire
