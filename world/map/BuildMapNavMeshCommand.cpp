#include "world/map/BuildMapNavMeshCommand.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavWorld.h"

namespace campfire {

BuildMapNavMeshCommand::BuildMapNavMeshCommand(engine::di::Injector& injector, const Maps& map)
    : _runtime(injector.Get<engine::Runtime>()), _map(map) {}

void BuildMapNavMeshCommand::Execute() {
    if (_map == Maps::Map_0_StartCutscene) return;
    // Built on the workers and swapped in a few frames later, so loading does not wait on it.
    // A failed build is logged by the mesh and leaves it empty: every query answers "nothing".
    engine::nav::NavWorld::Of(_runtime).RequestBuild(_runtime);
}

}  // namespace campfire
