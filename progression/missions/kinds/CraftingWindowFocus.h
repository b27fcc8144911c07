#pragma once

#include "crafting/eCraftingType.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// The go button of the crafting missions: the crafting window on that tab, once the building is open.
class CraftingWindowFocus {
public:
    static void Open(engine::di::Injector& injector, eCraftingType type, bool openRecipes);
};

}  // namespace campfire
