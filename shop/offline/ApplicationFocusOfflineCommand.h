#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class OfflineProgressModel;
class TutorialModel;

// On regained focus, counts the time the game was in the background.
class ApplicationFocusOfflineCommand : public engine::di::Command {
public:
    ApplicationFocusOfflineCommand(engine::di::Injector& injector, const bool& hasFocus);
    void Execute() override;

private:
    OfflineProgressModel& _offline;
    TutorialModel& _tutorial;
    bool _hasFocus;
};

}  // namespace campfire
