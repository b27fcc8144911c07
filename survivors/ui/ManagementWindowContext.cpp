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
    // The window opens with what is bound and logs a missing model: an empty window, not a crash.
    SurvivorsModel = in.TryGet<campfire::SurvivorsModel>();
    ResourcesModel = in.TryGet<campfire::ResourcesModel>();
    WindowsService = in.TryGet<campfire::WindowsService>();
    SurvivorAssignSignal = in.TryGet<campfire::SurvivorAssignSignal>();
    SurvivorUnassignSignal = in.TryGet<campfire::SurvivorUnassignSignal>();
    SurvivorReassignSignal = in.TryGet<campfire::SurvivorReassignSignal>();
    StorageModel = in.TryGet<campfire::StorageModel>();
    AudioService = in.TryGet<campfire::AudioService>();
    TutorialModel = in.TryGet<ITutorialProgress>();
    ConfigsProviderService = in.TryGet<campfire::ConfigsProviderService>();
    CraftUpgradesModel = in.TryGet<IResourceUnlockUpgrades>();
}

void ManagementWindowContext::PlayTap() const {
    if (AudioService) AudioService->PlaySound(eSoundType::UIDefaultTap);
}

}  // namespace campfire
