#include "shop/offline/CalculateOfflineProgressCommand.h"

#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"

namespace campfire {

CalculateOfflineProgressCommand::CalculateOfflineProgressCommand(engine::di::Injector& injector)
    : _offline(injector.Get<OfflineProgressModel>()),
      _tutorial(injector.Get<TutorialModel>()),
      _crafting(injector.Get<ResourcesCraftingModel>()),
      _observatory(injector.Get<ObservatoryModel>()),
      _temple(injector.Get<LostTempleModel>()) {}

void CalculateOfflineProgressCommand::Execute() {
    if (!_tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales)) return;
    const double away = _offline.OfflineSeconds();
    // Crafting catches up in one-second steps, the timed buildings in one go; all before the
    // crafting tick starts.
    _crafting.ReplayOffline(away);
    _observatory.OfflineTick(static_cast<float>(away));
    _temple.OfflineTick(static_cast<float>(away));
    _offline.ConsumeOfflineTime();
}

}  // namespace campfire
