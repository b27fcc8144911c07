#pragma once

#include <span>

namespace campfire {

// Unit objects (weapons, tools) tied to a member, e.g. to an animation state. TObject is the
// unit-object enumeration; the array lives in a static table next to the annotation.
template <class TObject>
struct LinkUnitObjectsAttribute {
    std::span<const TObject> Objects;
};

}  // namespace campfire
