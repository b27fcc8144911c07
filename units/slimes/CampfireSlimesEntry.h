#pragma once

namespace campfire {

// How slimes freeze the campfire from a campfire level on.
struct CampfireSlimesEntry {
    int CampfireLevel = 1;
    // Seconds a freeze lasts.
    float FreezeTime = 30.f;
    // Seconds one tap on the frozen pile takes off.
    float HealOnTapValue = 1.f;
};

}  // namespace campfire
