#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the gear inventory (the navigation bar's equipment tab).
class GachaInventoryWindowRequest : public AWindowRequest {};

}  // namespace campfire
