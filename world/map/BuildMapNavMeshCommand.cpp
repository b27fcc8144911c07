#include "world/map/BuildMapNavMeshCommand.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneManager.h"

namespace campfire {

BuildMapNavMeshCommand::BuildMapNavMeshCommand(engine::di::Injector& injector, const Maps& map)
    : _runtime(injector.Get<engine::Runtime>()), _map(map) {}

void BuildMapNavMeshCommand::Execute() {
    if (_map == Maps::Map_0_StartCutscene) return;
    // A failed build is logged by the mesh and leaves it empty: every query answers "nothing".
    engine::nav::NavWorld::Of(_runtime).BuildFromScenes(_runtime.Scenes());
}

}  // namespace campfire
