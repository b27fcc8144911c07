#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class OfflineProgressModel;
class TutorialModel;
class WindowsService;

// At the end of start-up: shows the offline popup after a long enough absence, and from here on
// exit times are written and a regained focus counts time away.
class ShowOfflineProgressCommand : public engine::di::Command {
public:
    explicit ShowOfflineProgressCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    OfflineProgressModel& _offline;
    TutorialModel& _tutorial;
    WindowsService* _windows;
};

}  // namespace campfire
