#include "game/LinkPickaxeToCampfireCommand.h"

#include "config/eFacilityType.h"
#include "pickaxe/PickaxeModel.h"
#include "shop/offers/ShopModel.h"
#include "world/facilities/MapFacilitiesModel.h"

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
    // The shop's gated offers open by the same level.
    if (auto* shop = _injector.TryGet<ShopModel>()) shop->SetCampfireLevelSource(level);
}

}  // namespace campfire
