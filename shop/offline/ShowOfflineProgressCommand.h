#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"
#include "engine/routines/Routine.h"

namespace campfire {

class CoroutineProviderService;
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
    engine::Routine WaitForOpenPopup();

    OfflineProgressModel& _offline;
    TutorialModel& _tutorial;
    WindowsService* _windows;
    CoroutineProviderService* _coroutines;
};

}  // namespace campfire
