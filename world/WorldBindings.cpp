#include "world/WorldBindings.h"

#include "config/EnemiesAssetsConfig.h"
#include "config/GeneralAssetsConfig.h"
#include "config/MapDataFacilityJson.h"
#include "config/MapsConfigJson.h"
#include "config/ResourcesAssetsConfig.h"
#include "config/ResourcesJson.h"
#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "world/IslandBindings.h"
#include "world/ambience/AmbienceComponents.h"
#include "world/campfire/LivingIslandComponents.h"
#include "world/currencies/StorageModel.h"
#include "world/drops/WorldDropComponents.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/ShowCampfireUpgradeAnimationSignal.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#include "world/highlight/HighlightComponents.h"
#include "world/maps/MapsModel.h"
#include "world/resourcedeposits/ResourceDepositComponents.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/AddCurrencyCommand.h"
#include "world/selling/AddCurrencySignal.h"
#include "world/selling/SellResourceCommand.h"
#include "world/selling/SellResourceSignal.h"

namespace campfire {

void BindWorld(GameBindings& b) {
    // Records the start-up preload reads.
    b.SaveRecord<StorageModelSave>(20);
    b.SaveRecord<ResourcesModelSave>(17);
    b.SaveRecord<MapsModelSave>(9);
    b.SaveRecord<MapFacilitiesModelSave>(6);
    b.ConfigRecord<ResourcesJson>();
    b.ConfigRecord<MapsConfigJson>();
    b.ConfigRecord<MapDataFacilityJson>();
    b.AssetConfig<ResourcesAssetsConfig>();
    b.AssetConfig<EnemiesAssetsConfig>();
    b.AssetConfig<GeneralAssetsConfig>();

    // Models, in the game context's order.
    b.Model<StorageModel>();        // 1
    b.Model<ResourcesModel>();      // 2
    b.Model<MapsModel>();           // 11
    b.Model<MapFacilitiesModel>();  // 12

    // Signals, in the game context's order.
    b.Signal<AddCurrencySignal>();                   // 2
    b.Signal<SellResourceSignal>();                  // 29
    b.Signal<UpgradeCampfireSignal>();               // 53
    b.Signal<ShowCampfireUpgradeAnimationSignal>();  // 54

    // Command bindings, in the game context's order.
    b.Commands<AddCurrencySignal, AddCurrencyCommand>();                  // 4, at once
    b.Commands<SellResourceSignal, SellResourceCommand>().InSequence();  // 32

    BindIsland(b);
}

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    RegisterIslandComponents(registry);
    RegisterLivingIslandComponents(registry);
    RegisterAmbienceComponents(registry);
    RegisterHighlightComponents(registry);
    RegisterResourceDepositComponents(registry);
    RegisterWorldDropComponents(registry);
}

}  // namespace campfire
