/*
 * Answers the island's questions and passes on its requests by asking the injector for the model,
 * signal or controller at the moment of each call, so no pointer to a feature is kept in a member.
 * TryGet may find nothing, and each method that looks something up then has a quiet answer: false,
 * zero, level one, an empty subscription, or nothing done, at times with a log line.
 * BindIslandFeatureLinks puts the class behind its interface and also sets the commands that run
 * when a map has loaded.
 */
#include "game/IslandFeatureLinks.h"

#include <string>

#include "core/contexts/GameBindings.h"
#include "core/overlays/UiOverlayInputBlockerController.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "game/LinkPickaxeToCampfireCommand.h"
#include "world/map/BuildMapNavMeshCommand.h"
#include "core/signals/LifecycleSignals.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopModel.h"
#include "survivors/SurvivorsModel.h"
#include "ui/hiders/ShowHUDItemsSignal.h"
#include "ui/navigation/ShowNavigationBarSignal.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

bool IslandFeatureLinks::IsTutorialCompleted(eTutorials tutorial) const {
    auto* tutorials = _injector.TryGet<TutorialModel>();
    // Without the tutorial model each tutorial counts as not completed.
    return tutorials && tutorials->IsTutorialCompleted(tutorial);
}

void IslandFeatureLinks::OpenCampfireUpgradeWindow() {
    // Only the log line is written, so a caller must not wait for a window to open or close.
    engine::log::Info("ISLAND :: the craft-upgrade window focused on the campfire is not built yet");
}

void IslandFeatureLinks::UnlockOffersByCampfire(int campfireLevel) {
    if (auto* shop = _injector.TryGet<ShopModel>()) shop->UnlockOffersByCampfire(campfireLevel);
}

void IslandFeatureLinks::CloseAllWindows(bool instantly) {
    if (auto* windows = _injector.TryGet<WindowsService>()) {
        windows->CloseAllWindows(instantly);
        return;
    }
    engine::log::Warning("ISLAND :: no window manager; nothing to close");
}

void IslandFeatureLinks::BlockInput(bool blocked) {
    auto* blocker = _injector.TryGet<UiOverlayInputBlockerController>();
    if (!blocker) {
        // The request is dropped, not remembered: a blocker bound later does not learn of it.
        engine::log::Warning(std::string("ISLAND :: no input blocker; touches stay ") + (blocked ? "open" : "as they are"));
        return;
    }
    if (blocked)
        blocker->Block();
    else
        blocker->Unblock();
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

std::uint64_t IslandFeatureLinks::AddTutorialCompletedListener(std::function<void(eTutorials)> listener) {
    auto* tutorials = _injector.TryGet<TutorialModel>();
    // Zero stands for "not registered". An empty listener also gives zero and never reaches the
    // event, where calling it would throw.
    return tutorials && listener ? tutorials->OnTutorialCompleted.Add(std::move(listener)) : 0;
}

void IslandFeatureLinks::RemoveTutorialCompletedListener(std::uint64_t token) {
    // Lets a caller hand back whatever the Add method returned, even when nothing was registered.
    // The token is a plain number, so the listener is not removed when the token goes out of
    // scope, as the caller must pass it here.
    if (token == 0) return;
    if (auto* tutorials = _injector.TryGet<TutorialModel>()) tutorials->OnTutorialCompleted.Remove(token);
}

int IslandFeatureLinks::UnlockedSurvivorsCount() const {
    auto* survivors = _injector.TryGet<SurvivorsModel>();
    return survivors ? survivors->GetUnlockedSurvivorsCount() : 0;
}

std::pair<int, int> IslandFeatureLinks::UnlockedSurvivorLevels() const {
    auto* survivors = _injector.TryGet<SurvivorsModel>();
    // With no survivors model both numbers of the pair are 1, not 0, while the count above falls
    // back to 0.
    return survivors ? survivors->GetAvargeSurvivorLevel() : std::pair<int, int>{1, 1};
}

engine::Subscription IslandFeatureLinks::SubscribeSurvivorUnlocked(std::function<void()> listener) {
    auto* survivors = _injector.TryGet<SurvivorsModel>();
    if (!survivors || !listener) return {};
    // The event passes the unlocked survivor, but the island's listener takes no argument, so the
    // wrapper drops it. The listener is moved into the wrapper, which owns it from here on.
    return survivors->OnSurvivorUnlocked.Subscribe([listener = std::move(listener)](Survivor*) { listener(); });
}

bool IslandFeatureLinks::IsPickaxeActive() const {
    auto* pickaxe = _injector.TryGet<PickaxeModel>();
    return pickaxe && pickaxe->IsPickaxeActive();
}

engine::Subscription IslandFeatureLinks::SubscribePickaxeActivity(std::function<void(bool)> listener) {
    auto* pickaxe = _injector.TryGet<PickaxeModel>();
    if (!pickaxe || !listener) return {};
    // The event carries no value, so the wrapper reads the state when the event is raised, not
    // when the subscription is made. The listener is not called at once: a caller that needs the
    // present state asks IsPickaxeActive itself.
    return pickaxe->OnActivityUpdated.Subscribe([pickaxe, listener = std::move(listener)] { listener(pickaxe->IsPickaxeActive()); });
}

void BindIslandFeatureLinks(GameBindings& bindings) {
    bindings.Model<IIslandFeatureLinks, IslandFeatureLinks>();
    // The one command list of a loaded map, in this order: the build of the island's walkable
    // surface starts first, then the features above the island that read its state are linked.
    bindings.Commands<MapLoadedSignal, BuildMapNavMeshCommand, LinkPickaxeToCampfireCommand>();
}

}  // namespace campfire
