#pragma once

#include <glm/vec3.hpp>

#include "units/pickaxe/PickaxePlayerEquip.h"
#include "engine/di/Signal.h"

namespace campfire {

// The loot popup's drop button: the piece and where the tap was.
class PickaxeSellItemSignal : public engine::di::Signal<PickaxePlayerEquip, glm::vec3> {};

}  // namespace campfire
