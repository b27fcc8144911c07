#pragma once

#include <glm/vec3.hpp>

#include "units/pickaxe/PickaxePlayerEquip.h"

namespace campfire {

// A piece the player puts on the hero: the slot's piece before and after, where the tap was,
// and whether the piece came from a shop offer (then the expedition's mode is left alone).
struct PickaxeEquipData {
    PickaxePlayerEquip Old;
    PickaxePlayerEquip New;
    glm::vec3 ClickOrigin{0.f};
    bool FromOffer = false;
};

}  // namespace campfire
