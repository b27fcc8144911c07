#include "game/LinkPickaxeToCampfireCommand.h"

#include "core/contexts/GameBindings.h"
#include "core/signals/LifecycleSignals.h"
#include "config/eFacilityType.h"
#include "pickaxe/PickaxeModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/map/BuildMapNavMeshCommand.h"

namespace campfire {

LinkPickaxeToCampfireCommand::LinkPickaxeToCampfireCommand(engine::di::Injector& injector, const Maps& map)
    : _injector(injector), _map(map) {}

void LinkPickaxeToCampfireCommand::Execute() {
    if (_map == Maps::Map_0_StartCutscene) return;
    // The saved level, not the campfire on the map: it is the same while the island is loaded
    // and still answers during the expedition's own scene.
    auto* facilities = &_injector.Get<MapFacilitiesModel>();
    auto level = [facilities] { return facilities->GetFacilityLevel(eFacilityType::CampFire); };
    _injector.Get<PickaxeModel>().SetCampfireLevelSource(level);
}

// The one command list of a loaded map, in this order: the build of the island's walkable surface
// starts first, then the features above the island that read its state are linked.
void BindPickaxeToCampfireLink(GameBindings& bindings) {
    bindings.Commands<MapLoadedSignal, BuildMapNavMeshCommand, LinkPickaxeToCampfireCommand>();
}

}  // namespace campfire
