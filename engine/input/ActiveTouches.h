#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvents.h"

namespace engine::input {

// The fingers currently down, built from pointer events: what a per-frame touch reader
// ("how many touches, where is the first") needs. Ordered by when each finger went down.
class ActiveTouches {
public:
    struct Touch {
        int id = 0;
        glm::vec2 position{0.f, 0.f};
    };

    void Apply(const PointerEvent& event);
    void Apply(const InputEvent& event);  // ignores everything but pointer events
    void Clear() { _touches.clear(); }

    const std::vector<Touch>& Touches() const { return _touches; }
    std::size_t Count() const { return _touches.size(); }

private:
    std::vector<Touch> _touches;
};

}  // namespace engine::input
