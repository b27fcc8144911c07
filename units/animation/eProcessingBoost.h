/*
 * Defines the boost flags with the operators to combine, mask and invert them, which a scoped enum
 * does not have by itself.
 */
#pragma once

#include <cstdint>

namespace campfire {

// What speeds a unit's gathering animation up; flags, several may hold at once.
enum class eProcessingBoost : std::int32_t {
    None = 0,
    ManualSpeedup = 1,
    RvSpeedup = 2,
};

constexpr eProcessingBoost operator|(eProcessingBoost a, eProcessingBoost b) {
    return static_cast<eProcessingBoost>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr eProcessingBoost operator&(eProcessingBoost a, eProcessingBoost b) {
    return static_cast<eProcessingBoost>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr eProcessingBoost operator~(eProcessingBoost a) { return static_cast<eProcessingBoost>(~static_cast<std::int32_t>(a)); }
// Requires all bits of b to be set. None is ruled out because its masked result would equal it for
// any flags.
constexpr bool HasBoost(eProcessingBoost flags, eProcessingBoost b) { return (flags & b) == b && b != eProcessingBoost::None; }

}  // namespace campfire
