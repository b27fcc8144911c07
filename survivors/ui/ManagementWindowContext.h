#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class AudioService;
class ConfigsProviderService;
class IResourceUnlockUpgrades;
class ITutorialProgress;
class ResourcesModel;
class StorageModel;
class SurvivorAssignSignal;
class SurvivorReassignSignal;
class SurvivorUnassignSignal;
class SurvivorsModel;
class WindowsService;

// What the management window hands to its tab, rows and panel; filled when the window opens.
// Every member is bound in the game; a missing binding fails the window's opening.
struct ManagementWindowContext {
    campfire::SurvivorsModel* SurvivorsModel = nullptr;
    campfire::ResourcesModel* ResourcesModel = nullptr;
    campfire::WindowsService* WindowsService = nullptr;
    campfire::SurvivorAssignSignal* SurvivorAssignSignal = nullptr;
    campfire::SurvivorUnassignSignal* SurvivorUnassignSignal = nullptr;
    campfire::SurvivorReassignSignal* SurvivorReassignSignal = nullptr;
    campfire::StorageModel* StorageModel = nullptr;
    campfire::AudioService* AudioService = nullptr;
    campfire::ITutorialProgress* TutorialModel = nullptr;
    campfire::ConfigsProviderService* ConfigsProviderService = nullptr;
    campfire::IResourceUnlockUpgrades* CraftUpgradesModel = nullptr;

    void Fill(engine::di::Injector& injector);
    void PlayTap() const;
};

}  // namespace campfire
