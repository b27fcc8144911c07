#include "game/LinkPickaxeToCampfireCommand.h"

#include "core/contexts/GameBindings.h"
#include "core/signals/LifecycleSignals.h"
#include "config/eFacilityType.h"
#include "pickaxe/PickaxeModel.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

LinkPickaxeToCampfireCommand::LinkPickaxeToCampfireCommand(engine::di::Injector& injector, const Maps& map)
    : _injector(injector), _map(map) {}

void LinkPickaxeToCampfireCommand::Execute() {
    if (_map == Maps::Map_0_StartCutscene) return;
    // The saved level, not the campfire on the map: it is the same while the island is loaded
    // and still answers during the expedition's own scene.
    auto* facilities = &_injector.Get<MapFacilitiesModel>();
    _injector.Get<PickaxeModel>().SetCampfireLevelSource([facilities] { return facilities->GetFacilityLevel(eFacilityType::CampFire); });
}

void BindPickaxeToCampfireLink(GameBindings& bindings) { bindings.Commands<MapLoadedSignal, LinkPickaxeToCampfireCommand>(); }

}  // namespace campfire
