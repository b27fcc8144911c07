#pragma once

#include <cstdint>

namespace campfire {

// What a destroyer does to its object when its delay ends.
enum class DestroyerStoreTarget : std::int32_t {
    DontDoAnything = 0,
    DestroyObject = 1,
};

}  // namespace campfire
