#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "ui/enums/eResourceItem.h"

namespace campfire {

// One sale from the storage window: what is sold, how many units, for how many coins, and
// the screen point the coins fly from (unset: the middle of the screen). Values only: the
// command runs later in its sequence, when the window that asked may be gone.
struct SellResourceData {
    eResourceItem SoldResource = eResourceItem::Undefined;
    double ResourceAmount = 0;
    double CurrencyIncome = 0;
    std::optional<glm::vec3> CoinsFrom;
};

}  // namespace campfire
