#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace campfire {

// A debug option: requests a window by its class name once `atSeconds` of real time have
// passed and the window manager exists (until the HUD's buttons exist, this is how a scripted run
// opens the settings popup).
class DebugWindowRequest {
public:
    static void Schedule(engine::Runtime& runtime, std::string windowClass, double atSeconds);
};

}  // namespace campfire
