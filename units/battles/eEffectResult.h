#pragma once

#include <cstdint>

namespace campfire {

// What a battle effect tells the turn it ran in.
enum class eEffectResult : std::int32_t {
    None = 0,
    // The turn's attack must not go on.
    FailNode = 1,
};

}  // namespace campfire
