#pragma once

#include <cstdint>

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine {
class Runtime;
}

namespace campfire {

class MapObjectivesModel;

// An objective was completed: its gate is gone (the bridge's deck is in), so the navigation mesh
// is built again in the background; walkers keep the old one until the new one is swapped in.
class RebuildNavMeshCommand : public engine::di::Command {
public:
    RebuildNavMeshCommand(engine::di::Injector& injector, const std::int32_t& objectiveId);
    void Execute() override;

private:
    engine::Runtime& _runtime;
    MapObjectivesModel& _objectives;
    std::int32_t _objectiveId;
};

}  // namespace campfire
