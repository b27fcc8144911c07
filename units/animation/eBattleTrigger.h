#pragma once

#include <cstdint>

namespace campfire {

// A blow in a fight that the unit's animator reacts to.
enum class eBattleTrigger : std::int32_t {
    Undefined = 0,
    Hit = 1,
};

}  // namespace campfire
