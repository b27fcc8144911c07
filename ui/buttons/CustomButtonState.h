/*
 * Defines the pointer flags and the operators to combine and test them.
 */
#pragma once

#include <cstdint>

namespace campfire {

// The pointer state of a button, as flags.
enum class CustomButtonState : std::uint32_t { Bttn_Ready = 1, Bttn_Down = 2, Bttn_Up = 4 };

// Up with Ready gives 4 | 1 = 5, a value without an enumerator, so test it with HasFlag, not ==.
constexpr CustomButtonState operator|(CustomButtonState a, CustomButtonState b) {
    return static_cast<CustomButtonState>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(CustomButtonState state, CustomButtonState flag) {
    return (static_cast<std::uint32_t>(state) & static_cast<std::uint32_t>(flag)) != 0;
}

}  // namespace campfire
