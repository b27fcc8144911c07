#include "shop/start/InitializeFeatureModelsCommand.h"

#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "progression/missions/MissionsModel.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/offers/ShopModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/vip/VipBonusModel.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "survivors/SurvivorsModel.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

namespace {
// Being injected is what creates a model; these must exist before the map loads.
template <class... Models>
void Create(engine::di::Injector& injector) {
    (static_cast<void>(injector.Get<Models>()), ...);
}
}  // namespace

InitializeFeatureModelsCommand::InitializeFeatureModelsCommand(engine::di::Injector& injector)
    : _carousel(injector.Get<RewardedCarouselModel>()),
      _offline(injector.Get<OfflineProgressModel>()),
      _craftUpgrades(injector.Get<CraftUpgradesModel>()),
      _missions(injector.Get<MissionsModel>()) {
    // The shop is made before the offline model's Initialize stamps a new exit time: its daily
    // offers start from the day the player left.
    Create<GachaItemsModel, ResourcesModel, SurvivorsModel, GachaLootBoxesModel, ObservatoryModel, LostTempleModel, ResourcesCraftingModel,
           ShopModel, RewardedLuckyWheelModel, VipBonusModel>(injector);
}

void InitializeFeatureModelsCommand::Execute() {
    _carousel.Initialize();
    _offline.Initialize();
    _craftUpgrades.RecalculateUpgradesEffectsOnStart();
    _missions.Initialize();
}

}  // namespace campfire
