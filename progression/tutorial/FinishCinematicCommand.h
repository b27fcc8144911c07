#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class TutorialModel;

// Last step of leaving the opening cutscene: the tutorial record remembers it at once.
class FinishCinematicCommand : public engine::di::Command {
public:
    explicit FinishCinematicCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    TutorialModel& _tutorial;
};

}  // namespace campfire
