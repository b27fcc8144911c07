#pragma once

#include "crafting/eCraftingType.h"
#include "ui/tabs/WindowNavBar.h"

namespace campfire {

// The refinery and workshop tabs of the crafting window.
class ResourcesCraftingNavBar : public WindowNavBar<eCraftingType> {};

}  // namespace campfire
