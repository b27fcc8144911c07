#include "shop/offline/CalculateOfflineProgressCommand.h"

#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "units/slimes/MapSlimesModel.h"

namespace campfire {

CalculateOfflineProgressCommand::CalculateOfflineProgressCommand(engine::di::Injector& injector)
    : _offline(injector.Get<OfflineProgressModel>()),
      _tutorial(injector.Get<TutorialModel>()),
      _crafting(injector.Get<ResourcesCraftingModel>()),
      _slimes(injector.Get<MapSlimesModel>()),
      _observatory(injector.Get<ObservatoryModel>()),
      _temple(injector.Get<LostTempleModel>()) {}

void CalculateOfflineProgressCommand::Execute() {
    if (!_tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales)) return;
    const double away = _offline.OfflineSeconds();
    // Crafting catches up in one-second steps, the timed buildings in one go; all before the
    // crafting tick starts. A slime wave in progress and the campfire freeze wait for the player.
    _crafting.ReplayOffline(away);
    _slimes.OfflineTick(static_cast<float>(away));
    _observatory.OfflineTick(static_cast<float>(away));
    _temple.OfflineTick(static_cast<float>(away));
    _offline.ConsumeOfflineTime();
}

}  // namespace campfire
