/*
 * Collects the services the survivor upgrade screens share from the injector into plain pointers,
 * and plays the common tap sound through one of them.
 */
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

// Inside this method a name such as StorageModel means the member, which hides the class of the
// same name; the campfire:: prefix is what makes the template arguments name the types.
void SurvivorUpgradeContext::Fill(engine::di::Injector& in) {
    StorageModel = &in.Get<campfire::StorageModel>();
    ConfigsProviderService = &in.Get<campfire::ConfigsProviderService>();
    SurvivorUpgradeAbilitySignal = &in.Get<campfire::SurvivorUpgradeAbilitySignal>();
    CameraController = &in.Get<campfire::CameraController>();
    SurvivorsModel = &in.Get<campfire::SurvivorsModel>();
    AudioService = &in.Get<campfire::AudioService>();
    UnitsModel = &in.Get<campfire::UnitsModel>();
    TutorialModel = &in.Get<ITutorialProgress>();
    ResourcesModel = &in.Get<campfire::ResourcesModel>();
    RewardedCarouselModel = &in.Get<ISurvivorCarouselBonuses>();
    MapFacilitiesModel = &in.Get<ICampfireLevel>();
}

// A context that was never filled, or was reset to {}, has a null AudioService and stays silent.
void SurvivorUpgradeContext::PlayTap() const {
    if (AudioService) AudioService->PlaySound(eSoundType::UIDefaultTap);
}

}  // namespace campfire
