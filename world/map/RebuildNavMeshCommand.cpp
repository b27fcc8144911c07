#include "world/map/RebuildNavMeshCommand.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavWorld.h"
#include "world/objectives/MapObjective.h"
#include "world/objectives/MapObjectivesModel.h"

namespace campfire {

RebuildNavMeshCommand::RebuildNavMeshCommand(engine::di::Injector& injector, const std::int32_t& objectiveId)
    : _runtime(injector.Get<engine::Runtime>()), _objectives(injector.Get<MapObjectivesModel>()), _objectiveId(objectiveId) {}

void RebuildNavMeshCommand::Execute() {
    // An objective the player could not pay for changed nothing on the map.
    const auto* objective = _objectives.GetObjective(_objectiveId);
    if (!objective || !objective->Completed()) return;
    engine::nav::NavWorld::Of(_runtime).RequestBuild(_runtime);
}

}  // namespace campfire
