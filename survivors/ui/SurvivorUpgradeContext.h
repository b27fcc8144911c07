#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class AudioService;
class CameraController;
class ConfigsProviderService;
class ICampfireLevel;
class ISurvivorCarouselBonuses;
class ITutorialProgress;
class ResourcesModel;
class StorageModel;
class SurvivorUpgradeAbilitySignal;
class SurvivorsModel;
class UnitsModel;

// What both survivor upgrade windows hand to their stats panel and ability lines; filled when
// the window opens. Every member is bound in the game; a missing binding fails the opening.
struct SurvivorUpgradeContext {
    campfire::StorageModel* StorageModel = nullptr;
    campfire::ConfigsProviderService* ConfigsProviderService = nullptr;
    campfire::SurvivorUpgradeAbilitySignal* SurvivorUpgradeAbilitySignal = nullptr;
    campfire::CameraController* CameraController = nullptr;
    campfire::SurvivorsModel* SurvivorsModel = nullptr;
    campfire::AudioService* AudioService = nullptr;
    campfire::UnitsModel* UnitsModel = nullptr;
    campfire::ITutorialProgress* TutorialModel = nullptr;
    campfire::ResourcesModel* ResourcesModel = nullptr;
    campfire::ISurvivorCarouselBonuses* RewardedCarouselModel = nullptr;
    campfire::ICampfireLevel* MapFacilitiesModel = nullptr;

    void Fill(engine::di::Injector& injector);
    void PlayTap() const;
};

}  // namespace campfire
