#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class LostTempleModel;
class MapSlimesModel;
class ObservatoryModel;
class OfflineProgressModel;
class ResourcesCraftingModel;
class TutorialModel;

// Turns the time away into progress, once the resource-sales tutorial is behind the player.
class CalculateOfflineProgressCommand : public engine::di::Command {
public:
    explicit CalculateOfflineProgressCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    OfflineProgressModel& _offline;
    TutorialModel& _tutorial;
    ResourcesCraftingModel& _crafting;
    MapSlimesModel& _slimes;
    ObservatoryModel& _observatory;
    LostTempleModel& _temple;
};

}  // namespace campfire
