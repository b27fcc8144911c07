#pragma once

#include <cstdint>
#include <vector>

#include "world/resources/ResourceSave.h"

namespace campfire {

// A raw resource and the survivors gathering it, in assignment order.
struct RawResourceSave : ResourceSave {
    std::vector<std::int32_t> AssignedSurvivors;

    template <class V>
    void Visit(V& v) {
        v("assign", AssignedSurvivors);
        ResourceSave::Visit(v);
    }
};

}  // namespace campfire
