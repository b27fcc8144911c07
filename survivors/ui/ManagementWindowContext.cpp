/*
 * Collects the services the management window passes on to its parts. Fill takes the addresses of
 * objects the injector hands out, so the context owns nothing and can be copied freely, as the
 * resource rows do.
 */
#include "survivors/ui/ManagementWindowContext.h"

#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "survivors/commands/SurvivorReassignSignal.h"
#include "survivors/commands/SurvivorUnassignSignal.h"
#include "survivors/ui/IResourceUnlockUpgrades.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void ManagementWindowContext::Fill(engine::di::Injector& in) {
    // Members share their names with the types, so the types need the campfire:: prefix here;
    // unqualified, the name would mean the member.
    SurvivorsModel = &in.Get<campfire::SurvivorsModel>();
    ResourcesModel = &in.Get<campfire::ResourcesModel>();
    WindowsService = &in.Get<campfire::WindowsService>();
    SurvivorAssignSignal = &in.Get<campfire::SurvivorAssignSignal>();
    SurvivorUnassignSignal = &in.Get<campfire::SurvivorUnassignSignal>();
    SurvivorReassignSignal = &in.Get<campfire::SurvivorReassignSignal>();
    StorageModel = &in.Get<campfire::StorageModel>();
    AudioService = &in.Get<campfire::AudioService>();
    TutorialModel = &in.Get<ITutorialProgress>();
    ConfigsProviderService = &in.Get<campfire::ConfigsProviderService>();
    CraftUpgradesModel = &in.Get<IResourceUnlockUpgrades>();
}

void ManagementWindowContext::PlayTap() const {
    // The check covers a context that has not been filled, such as that of a row before its Init.
    if (AudioService) AudioService->PlaySound(eSoundType::UIDefaultTap);
}

}  // namespace campfire
