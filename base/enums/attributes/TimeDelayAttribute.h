#pragma once

namespace campfire {

// A delay in seconds tied to a member.
struct TimeDelayAttribute {
    float TimeDelay = 0.f;
};

}  // namespace campfire
