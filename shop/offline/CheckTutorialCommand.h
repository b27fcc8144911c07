#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class OfflineProgressModel;
class TutorialModel;

// Starts the tutorials at the end of the start sequence, unless the offline popup is up.
// It sits with the offline models because it must know about that popup.
class CheckTutorialCommand : public engine::di::Command {
public:
    explicit CheckTutorialCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    OfflineProgressModel& _offline;
    TutorialModel& _tutorial;
};

}  // namespace campfire
