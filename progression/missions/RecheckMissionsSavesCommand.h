#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class MissionsModel;

// Fits an old save to a changed mission list: claimed ids the list lost go, a current mission
// that is not the next one by the list (or changed its kind) is dropped. Memory only.
class RecheckMissionsSavesCommand : public engine::di::Command {
public:
    explicit RecheckMissionsSavesCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    MissionsModel& _missions;
};

}  // namespace campfire
