#include "survivors/ui/SurvivorUpgradeContext.h"

#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/di/Injector.h"
#include "survivors/ISurvivorCarouselBonuses.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorUpgradeAbilitySignal.h"
#include "ui/hud/ICampfireLevel.h"
#include "units/core/UnitsModel.h"
#include "world/camera/CameraController.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void SurvivorUpgradeContext::Fill(engine::di::Injector& in) {
    // The window opens with what is bound and logs a missing model: an empty window, not a crash.
    StorageModel = in.TryGet<campfire::StorageModel>();
    ConfigsProviderService = in.TryGet<campfire::ConfigsProviderService>();
    SurvivorUpgradeAbilitySignal = in.TryGet<campfire::SurvivorUpgradeAbilitySignal>();
    CameraController = in.TryGet<campfire::CameraController>();
    SurvivorsModel = in.TryGet<campfire::SurvivorsModel>();
    AudioService = in.TryGet<campfire::AudioService>();
    UnitsModel = in.TryGet<campfire::UnitsModel>();
    TutorialModel = in.TryGet<ITutorialProgress>();
    ResourcesModel = in.TryGet<campfire::ResourcesModel>();
    RewardedCarouselModel = in.TryGet<ISurvivorCarouselBonuses>();
    MapFacilitiesModel = in.TryGet<ICampfireLevel>();
}

void SurvivorUpgradeContext::PlayTap() const {
    if (AudioService) AudioService->PlaySound(eSoundType::UIDefaultTap);
}

}  // namespace campfire
