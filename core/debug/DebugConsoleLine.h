#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace campfire {

// A console line given on the command line: run once `atSeconds` of real time have passed and the
// game's console is set up.
class DebugConsoleLine {
public:
    static void Schedule(engine::Runtime& runtime, std::string line, double atSeconds);
};

}  // namespace campfire
