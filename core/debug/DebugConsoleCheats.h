#pragma once

#include "core/debug/DebugConsoleContext.h"

namespace campfire {

// The options container handed to the console. The game ships no options; the context is what
// one would use.
class DebugConsoleCheats {
public:
    DebugConsoleContext Context;
};

}  // namespace campfire
