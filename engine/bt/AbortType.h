#pragma once

#include <cstdint>

namespace engine::bt {

// Conditional aborts of a sequence or selector. Self: while one of its later children runs, its
// conditional children already passed are asked again, and a changed answer cuts the running
// child. LowerPriority: while a later sibling of the composite runs, the composite's conditional
// children are asked again, and a changed answer cuts that sibling and restarts the composite.
enum class AbortType : std::int32_t {
    None = 0,
    Self = 1,
    LowerPriority = 2,
    Both = 3,
};

inline bool AbortsSelf(AbortType a) { return a == AbortType::Self || a == AbortType::Both; }
inline bool AbortsLowerPriority(AbortType a) { return a == AbortType::LowerPriority || a == AbortType::Both; }

}  // namespace engine::bt
