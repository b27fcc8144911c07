#include "game/IslandFeatureLinks.h"

#include <string>

#include "core/contexts/GameBindings.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopModel.h"
#include "ui/hiders/ShowHUDItemsSignal.h"
#include "ui/navigation/ShowNavigationBarSignal.h"

namespace campfire {

bool IslandFeatureLinks::IsTutorialCompleted(eTutorials tutorial) const {
    auto* tutorials = _injector.TryGet<TutorialModel>();
    return tutorials && tutorials->IsTutorialCompleted(tutorial);
}

void IslandFeatureLinks::OpenCampfireUpgradeWindow() {
    engine::log::Info("ISLAND :: the craft-upgrade window focused on the campfire is not built yet");
}

void IslandFeatureLinks::UnlockOffersByCampfire(int campfireLevel) {
    if (auto* shop = _injector.TryGet<ShopModel>()) shop->UnlockOffersByCampfire(campfireLevel);
}

void IslandFeatureLinks::CloseAllWindows(bool instantly) {
    engine::log::Info(std::string("ISLAND :: close all windows (") + (instantly ? "instantly" : "animated") + ")");
}

void IslandFeatureLinks::BlockInput(bool blocked) {
    engine::log::Info(std::string("ISLAND :: touches ") + (blocked ? "blocked" : "unblocked"));
}

void IslandFeatureLinks::ShowHudItems(bool show) {
    if (auto* signal = _injector.TryGet<ShowHUDItemsSignal>()) signal->Dispatch(show);
    else engine::log::Info(std::string("ISLAND :: HUD items ") + (show ? "shown" : "hidden") + " (no HUD)");
}

void IslandFeatureLinks::ShowNavigationBar(bool show) {
    if (auto* signal = _injector.TryGet<ShowNavigationBarSignal>()) signal->Dispatch(show);
    else engine::log::Info(std::string("ISLAND :: navigation bar ") + (show ? "shown" : "hidden") + " (no bar)");
}

void IslandFeatureLinks::ShowActiveMissionItem(bool show) {
    if (auto* signal = _injector.TryGet<ShowActiveMissionItemSignal>()) signal->Dispatch(show);
}

void BindIslandFeatureLinks(GameBindings& bindings) { bindings.Model<IIslandFeatureLinks, IslandFeatureLinks>(); }

}  // namespace campfire
