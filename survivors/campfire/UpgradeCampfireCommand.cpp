#include "survivors/campfire/UpgradeCampfireCommand.h"

#include <string>

#include "core/analytics/AnalyticsModel.h"
#include "core/audio/AudioService.h"
#include "core/overlays/UiOverlayInputBlockerController.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/campfire/IActiveMissionItem.h"
#include "survivors/campfire/ICampfireOffers.h"
#include "ui/hiders/ShowHUDItemsSignal.h"
#include "ui/navigation/ShowNavigationBarSignal.h"
#include "ui/windows/WindowsService.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/camera/CameraController.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/ShowCampfireUpgradeAnimationSignal.h"

namespace campfire {

void UpgradeCampfireCommand::Execute() {
    auto& facilities = _injector.Get<MapFacilitiesModel>();
    // The windows that sell the upgrade close and touches are blocked during the show, but a
    // second signal may still come (a script, a late activation): it would stack a second show
    // on the first and raise the level twice.
    if (facilities.IsCampfireUpgradeActive()) {
        engine::log::Warning("CAMPFIRE :: an upgrade was asked for while the upgrade show runs; ignored");
        return;
    }
    if (!facilities.GetFacility(eFacilityType::CampFire)) {
        engine::log::Warning("CAMPFIRE :: no campfire on the map; the upgrade is not played");
        return;
    }
    Retain();
    _injector.Get<CoroutineProviderService>().Run(Upgrade());
}

engine::Routine UpgradeCampfireCommand::Upgrade() {
    auto& facilities = _injector.Get<MapFacilitiesModel>();
    // The show plays with whatever parts of the game are bound: the island alone (no units,
    // survivors, camera rig, screens, shop, missions or sound) still raises the level. A
    // binding that fails to build is a wiring fault and is not hidden here.
    auto* slimes = &_injector.Get<MapSlimesModel>();
    auto* survivors = &_injector.Get<SurvivorsModel>();
    // The overlay is a system template; the mission item and the offers are bound above the survivors.
    auto* blocker = _injector.TryGet<UiOverlayInputBlockerController>();
    auto* windows = &_injector.Get<WindowsService>();
    auto* hudItems = &_injector.Get<ShowHUDItemsSignal>();
    auto* navigationBar = &_injector.Get<ShowNavigationBarSignal>();
    auto* missionItem = _injector.TryGet<IActiveMissionItem>();
    auto* offers = _injector.TryGet<ICampfireOffers>();
    auto blockInput = [blocker](bool blocked) {
        if (!blocker) {
            engine::log::Warning(std::string("ISLAND :: no input blocker; touches stay ") + (blocked ? "open" : "as they are"));
            return;
        }
        if (blocked)
            blocker->Block();
        else
            blocker->Unblock();
    };
    auto showHudItems = [hudItems](bool show) {
        if (hudItems)
            hudItems->Dispatch(show);
        else
            engine::log::Info(std::string("ISLAND :: HUD items ") + (show ? "shown" : "hidden") + " (no HUD)");
    };
    auto showNavigationBar = [navigationBar](bool show) {
        if (navigationBar)
            navigationBar->Dispatch(show);
        else
            engine::log::Info(std::string("ISLAND :: navigation bar ") + (show ? "shown" : "hidden") + " (no bar)");
    };
    auto showMissionItem = [missionItem](bool show) {
        if (missionItem) missionItem->ShowActiveMissionItem(show);
    };
    auto* camera = _injector.TryGet<CameraController>();  // made with the map's camera rig
    auto* audio = &_injector.Get<AudioService>();
    auto* analytics = &_injector.Get<AnalyticsModel>();
    auto* banner = &_injector.Get<ShowCampfireUpgradeAnimationSignal>();

    MapFacility* campfire = facilities.GetFacility(eFacilityType::CampFire);
    const bool atMaximum = campfire->Level() >= campfire->MaxLevel();

    if (slimes) slimes->CampfireLevelUp();
    facilities.SetCampfireUpgradeActive(true);
    if (survivors) survivors->SetCantSpawnSurvivor(true);
    blockInput(true);
    if (windows)
        windows->CloseAllWindows(false);
    else
        engine::log::Warning("ISLAND :: no window manager; nothing to close");
    // At the maximum the facility keeps its level; the survivors' copy must not run ahead of it.
    if (survivors && !atMaximum) survivors->SetNewCampfireLevel();
    if (atMaximum) engine::log::Info("CAMPFIRE :: already at its highest level; the show plays without a new level");
    facilities.UpgradeFacility(eFacilityType::CampFire);
    const int level = facilities.CampfireLevel();
    if (analytics) analytics->TrackCampfireUpgrade(level);
    if (offers) offers->UnlockOffersByCampfire(level);
    showHudItems(false);
    const glm::vec3 position = campfire->Position();
    if (camera) camera->Focus({position, kCloseZoom, 0.f, {}});
    if (audio) audio->PlaySound(eSoundType::CampfireNewLevel);
    co_await engine::WaitSeconds{kHudHideWait};

    showNavigationBar(false);
    showMissionItem(false);
    co_await engine::WaitSeconds{kBannerWait};

    if (banner) banner->Dispatch(level);
    co_await engine::WaitSeconds{kEvolutionWait};

    if (audio) audio->PlaySound(eSoundType::CampfireEvolution);
    co_await engine::WaitSeconds{kZoomOutWait};

    if (camera) camera->Focus({position, kWideZoom, 1.35f, {}});
    co_await engine::WaitSeconds{kZoomOutHold};

    if (survivors) {
        engine::WaitUntil dialogsDone{[survivors] { return !survivors->WaitingForSurvivorsSpawn(); }};
        co_await dialogsDone;
    }

    blockInput(true);
    if (camera) camera->Focus({position, kWideZoom, 1.f, {}});
    co_await engine::WaitSeconds{kReturnHold};

    if (camera) camera->FocusStop(false, false);
    showNavigationBar(true);
    showMissionItem(true);
    blockInput(false);
    facilities.SetCampfireUpgradeActive(false);
    showHudItems(true);
    if (survivors) survivors->SetFinishSurvivorMapUnlock();
    Release();
}

}  // namespace campfire
