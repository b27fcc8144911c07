#include "units/ai/UnitAiContext.h"

#include <set>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace campfire {

namespace {
// The kinds a game's tasks found missing, said once: kept with that game's runtime.
struct MissingServices {
    std::set<std::string> said;
};
}  // namespace

void UnitAiContext::Inject(engine::di::Injector& in) {
    _injector = &in;
    // Pointers only: the injector's keys need no complete types. One context serves every tree;
    // each task checks what it acts on and logs what is missing, so any tree runs where its own
    // tasks' needs are bound.
    AudioService = in.TryGet<campfire::AudioService>();
    UnitsModel = in.TryGet<campfire::UnitsModel>();
    MapEnemiesModel = in.TryGet<campfire::MapEnemiesModel>();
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

void* UnitAiContext::Need(engine::di::TypeKey key, std::string (*type)(), std::string_view task) const {
    if (!_injector) return nullptr;
    if (void* found = _injector->Resolve(key)) return found;
    const std::string name = type();
    auto* runtime = _injector->TryGet<engine::Runtime>();  // always bound at the root
    if (!runtime || runtime->Components().Extension<MissingServices>().said.insert(name).second)
        engine::log::Warning("UNITS :: " + std::string(task) + " needs " + name + ", which this game does not bind; the task fails");
    return nullptr;
}

}  // namespace campfire
