#pragma once

#include <string_view>

#include "config/CraftingReceiptJson.h"

namespace campfire {

// Names the workshop's recipe document; its records are CraftingReceiptJson.
struct WorkbenchReceiptsJson : CraftingReceiptJson {
    static constexpr std::string_view kCustomName = "WorkbenchReceipts";
};

}  // namespace campfire
