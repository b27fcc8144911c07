#pragma once

#include <functional>
#include <string>

#include "engine/routines/Routine.h"

namespace campfire {

// The waiting half shared by the save and configuration preloads.
class PreloadProgress {
public:
    static constexpr float RELEASE_DELAY = 0.15f;

    // From the next frame on, once per frame while documents are still loading, shows
    // from + (1 - loading / total) x (to - from) (`to` at once when none is loading by then);
    // then waits RELEASE_DELAY of game time and logs
    // "CACHE :: <what> loaded in N ms" with the whole milliseconds since the call.
    static engine::Routine WaitForAll(const int& loading, const int& total, float from, float to,
                                      std::function<void(float)> show, std::string what);
};

}  // namespace campfire
