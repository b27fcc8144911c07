#pragma once

#include <string>
#include <string_view>

#include "engine/di/TypeKey.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class AudioService;
class UnitsModel;
class MapEnemiesModel;
class MapFacilitiesModel;
class MapDepositesModel;
class MapSoulsModel;
class MapSlimesModel;
class ResourcesModel;
class ResourcesCraftingModel;
class StorageModel;
class SurvivorsModel;
class RewardedCarouselModel;
class PickaxeModel;
class ConfigsProviderService;
class ShowHUDParticleAnimationSignal;
class GachaItemsModel;
class TutorialModel;
class AnalyticsModel;
class IPoolService;
class IUnitHealBoosts;
class IGatheringSpeedUp;
class IRewardPrices;
class IPickaxeExpedition;

// The services every task of a unit's tree may use, filled in one go when the tree is injected.
// Models of the subsystems above the units are only named here; the tasks that use them live
// up there with their headers. Anything not bound in the context stays null.
// A task that cannot go on without a service asks for it with Need when it starts instead: a
// missing one is said once (per game and kind), naming the task, and the task fails.
struct UnitAiContext {
    campfire::AudioService* AudioService = nullptr;
    campfire::UnitsModel* UnitsModel = nullptr;
    campfire::MapEnemiesModel* MapEnemiesModel = nullptr;
    campfire::MapFacilitiesModel* MapFacilitiesModel = nullptr;
    campfire::MapDepositesModel* MapDepositesModel = nullptr;
    campfire::MapSoulsModel* MapSoulsModel = nullptr;
    campfire::MapSlimesModel* MapSlimesModel = nullptr;
    campfire::ResourcesModel* ResourcesModel = nullptr;
    campfire::ResourcesCraftingModel* ResourcesCraftingModel = nullptr;
    campfire::StorageModel* StorageModel = nullptr;
    campfire::SurvivorsModel* SurvivorsModel = nullptr;
    campfire::RewardedCarouselModel* RewardedCarouselModel = nullptr;
    campfire::PickaxeModel* PickaxeModel = nullptr;
    campfire::ConfigsProviderService* ConfigsProviderService = nullptr;
    campfire::ShowHUDParticleAnimationSignal* ShowHUDParticleAnimationSignal = nullptr;
    campfire::GachaItemsModel* GachaItemsModel = nullptr;
    campfire::TutorialModel* TutorialModel = nullptr;
    campfire::AnalyticsModel* AnalyticsModel = nullptr;
    campfire::IPoolService* Pool = nullptr;  // the game binds the pool by its interface only
    campfire::IUnitHealBoosts* HealBoosts = nullptr;
    campfire::IGatheringSpeedUp* GatheringSpeedUp = nullptr;
    campfire::IRewardPrices* RewardPrices = nullptr;
    campfire::IPickaxeExpedition* Pickaxe = nullptr;  // PickaxeModel as the units see it

    void Inject(engine::di::Injector& injector);

    template <class T>
    T* Need(std::string_view task) const {
        return static_cast<T*>(Need(engine::di::KeyOf<T>(), &engine::di::TypeName<T>, task));
    }

private:
    void* Need(engine::di::TypeKey key, std::string (*type)(), std::string_view task) const;

    engine::di::Injector* _injector = nullptr;
};

}  // namespace campfire
