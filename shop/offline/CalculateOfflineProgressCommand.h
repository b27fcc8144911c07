#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class OfflineProgressModel;
class TutorialModel;

// Turns the time away into progress, once the resource-sales tutorial is behind the player.
class CalculateOfflineProgressCommand : public engine::di::Command {
public:
    explicit CalculateOfflineProgressCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    OfflineProgressModel& _offline;
    TutorialModel& _tutorial;
};

}  // namespace campfire
