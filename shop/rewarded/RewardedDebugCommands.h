#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;

// Console command for trying the videos: "rv_show" asks the rewarded model for one at the cheat
// panel's placement, through the whole road (ticket, internet check, the video) and says the result.
class RewardedDebugCommands {
public:
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);
};

}  // namespace campfire
