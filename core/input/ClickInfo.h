#pragma once

#include <glm/vec2.hpp>

namespace campfire {

// A touch that began and ended without a pinch and not over the interface. Positions in
// canvas pixels (the reference screen, y down).
struct ClickInfo {
    glm::vec2 ClickStart{0.f, 0.f};
    glm::vec2 ClickEnd{0.f, 0.f};
    float ClickTimeDelta = 0.f;  // unscaled seconds between the two
};

}  // namespace campfire
