#pragma once

#include <cstdint>

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AudioService;
class MapObjectivesModel;
class ResourcesModel;
class StorageModel;

// Takes the objective's price, grants its rewards and completes it. A price that cannot be
// paid in full is refused before anything is taken.
class CompleteMapObjectiveCommand : public engine::di::Command {
public:
    CompleteMapObjectiveCommand(engine::di::Injector& injector, const std::int32_t& objectiveId);
    void Execute() override;

private:
    std::int32_t ObjectiveID;
    MapObjectivesModel& _objectives;
    StorageModel& _storage;
    ResourcesModel& _resources;
    AudioService* _audio;
};

}  // namespace campfire
