#include "survivors/campfire/UpgradeCampfireCommand.h"

#include <string>

#include "core/analytics/AnalyticsModel.h"
#include "core/audio/AudioService.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "survivors/SurvivorsModel.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/camera/CameraController.h"
#include "world/campfire/IIslandFeatureLinks.h"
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
    // survivors, camera rig, HUD or sound) still raises the level. A binding that fails to
    // build is a wiring fault and is not hidden here.
    auto* slimes = _injector.TryGet<MapSlimesModel>();
    auto* survivors = _injector.TryGet<SurvivorsModel>();
    auto* links = _injector.TryGet<IIslandFeatureLinks>();
    auto* camera = _injector.TryGet<CameraController>();
    auto* audio = _injector.TryGet<AudioService>();
    auto* analytics = _injector.TryGet<AnalyticsModel>();
    auto* banner = _injector.TryGet<ShowCampfireUpgradeAnimationSignal>();

    MapFacility* campfire = facilities.GetFacility(eFacilityType::CampFire);
    const bool atMaximum = campfire->Level() >= campfire->MaxLevel();

    if (slimes) slimes->CampfireLevelUp();
    facilities.SetCampfireUpgradeActive(true);
    if (survivors) survivors->SetCantSpawnSurvivor(true);
    if (links) {
        links->BlockInput(true);
        links->CloseAllWindows(false);
    }
    // At the maximum the facility keeps its level; the survivors' copy must not run ahead of it.
    if (survivors && !atMaximum) survivors->SetNewCampfireLevel();
    if (atMaximum) engine::log::Info("CAMPFIRE :: already at its highest level; the show plays without a new level");
    facilities.UpgradeFacility(eFacilityType::CampFire);
    const int level = facilities.CampfireLevel();
    if (analytics) analytics->TrackCampfireUpgrade(level);
    if (links) {
        links->UnlockOffersByCampfire(level);
        links->ShowHudItems(false);
    }
    const glm::vec3 position = campfire->Position();
    if (camera) camera->Focus({position, kCloseZoom, 0.f, {}});
    if (audio) audio->PlaySound(eSoundType::CampfireNewLevel);
    co_await engine::WaitSeconds{kHudHideWait};

    if (links) {
        links->ShowNavigationBar(false);
        links->ShowActiveMissionItem(false);
    }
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

    if (links) links->BlockInput(true);
    if (camera) camera->Focus({position, kWideZoom, 1.f, {}});
    co_await engine::WaitSeconds{kReturnHold};

    if (camera) camera->FocusStop(false, false);
    if (links) {
        links->ShowNavigationBar(true);
        links->ShowActiveMissionItem(true);
        links->BlockInput(false);
    }
    facilities.SetCampfireUpgradeActive(false);
    if (links) links->ShowHudItems(true);
    if (survivors) survivors->SetFinishSurvivorMapUnlock();
    Release();
}

}  // namespace campfire
