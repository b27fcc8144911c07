#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class OfflineProgressModel;

// On regained focus, counts the time the game was in the background and catches up on it as a
// start does: crafting, the observatory and the temple.
class ApplicationFocusOfflineCommand : public engine::di::Command {
public:
    ApplicationFocusOfflineCommand(engine::di::Injector& injector, const bool& hasFocus);
    void Execute() override;

private:
    engine::di::Injector& _injector;
    OfflineProgressModel& _offline;
    bool _hasFocus;
};

}  // namespace campfire
