#include "units/ai/UnitAiContext.h"

#include "engine/di/Injector.h"

namespace campfire {

void UnitAiContext::Inject(engine::di::Injector& in) {
    // Pointers only: the injector's keys need no complete types. One context serves every tree;
    // each task checks what it acts on and logs what is missing, so any tree runs where its own
    // tasks' needs are bound.
    PoolService = in.TryGet<campfire::PoolService>();
    AudioService = in.TryGet<campfire::AudioService>();
    UnitsModel = in.TryGet<campfire::UnitsModel>();
    MapEnemiesModel = in.TryGet<campfire::MapEnemiesModel>();
    MapBattlesModel = in.TryGet<campfire::MapBattlesModel>();
    MapFacilitiesModel = in.TryGet<campfire::MapFacilitiesModel>();
    MapDepositesModel = in.TryGet<campfire::MapDepositesModel>();
    MapSoulsModel = in.TryGet<campfire::MapSoulsModel>();
    MapSlimesModel = in.TryGet<campfire::MapSlimesModel>();
    ResourcesModel = in.TryGet<campfire::ResourcesModel>();
    ResourcesCraftingModel = in.TryGet<campfire::ResourcesCraftingModel>();
    StorageModel = in.TryGet<campfire::StorageModel>();
    SurvivorsModel = in.TryGet<campfire::SurvivorsModel>();
    RewardedCarouselModel = in.TryGet<campfire::RewardedCarouselModel>();
    PickaxeModel = in.TryGet<campfire::PickaxeModel>();
    ConfigsProviderService = in.TryGet<campfire::ConfigsProviderService>();
    ShowHUDParticleAnimationSignal = in.TryGet<campfire::ShowHUDParticleAnimationSignal>();
    GachaItemsModel = in.TryGet<campfire::GachaItemsModel>();
    TutorialModel = in.TryGet<campfire::TutorialModel>();
    AnalyticsModel = in.TryGet<campfire::AnalyticsModel>();
    Pool = in.TryGet<campfire::IPoolService>();
    HealBoosts = in.TryGet<campfire::IUnitHealBoosts>();
    GatheringSpeedUp = in.TryGet<campfire::IGatheringSpeedUp>();
    RewardPrices = in.TryGet<campfire::IRewardPrices>();
    Pickaxe = in.TryGet<campfire::IPickaxeExpedition>();
}

}  // namespace campfire
