/*
 * Connects the shop feature to the rest of the game in a single function. It first declares the
 * saved and configured data, then the models, then the signals with the commands that answer them,
 * then the commands that run as start steps, and last the component types that data can name. The
 * function only registers through the two objects it is given and keeps no state of its own. A new
 * shop class therefore takes effect through a line in the matching group here.
 */
#include "shop/offers/ShopCampfireOffers.h"
#include "shop/ShopBindings.h"

#include "config/OfflineProgressJson.h"
#include "config/ShopDailyOfferPoolJson.h"
#include "config/ShopOfferJson.h"
#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "core/signals/LifecycleSignals.h"
#include "shop/carousel/CarouselBonusActivateCommand.h"
#include "shop/carousel/CarouselBonusActivateSignal.h"
#include "config/RewardedCarouselJson.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/carousel/SurvivorCarouselBonuses.h"
#include "shop/carousel/UnitHealBoosts.h"
#include "shop/offers/ShopConfig.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopPickaxeGearUpOffer.h"
#include "shop/offline/ApplicationFocusOfflineCommand.h"
#include "shop/offline/CalculateOfflineProgressCommand.h"
#include "shop/offline/CheckTutorialCommand.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/offline/OfflineProgressSignals.h"
#include "shop/offline/ShowOfflineProgressCommand.h"
#include "shop/offline/TutorialOfflineProgress.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/rewarded/PrepareRVsCommand.h"
#include "shop/rewarded/RVAdRevenueSource.h"
#include "shop/rewarded/RewardedComponents.h"
#include "shop/rewarded/RewardedModel.h"
#include "shop/rewarded/RewardedTimeSkips.h"
#include "shop/rewarded/ShowAdWithResultCommand.h"
#include "shop/rewarded/ShowAdWithResultSignal.h"
#include "shop/purchases/RestoreShopOfferCommand.h"
#include "shop/purchases/RestoreShopOfferSignal.h"
#include "shop/start/InitializeFeatureModelsCommand.h"
#include "shop/purchases/PurchaseShopOfferCommand.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/purchases/ShopOfferRewardsCommand.h"
#include "shop/purchases/ShopOfferRewardsSignal.h"
#include "shop/ui/ShopOfferReward.h"
#include "shop/ui/ShopUiComponents.h"
#include "shop/offline/OfflineProgressPopup.h"
#include "shop/popups/AdTicketsOfferPopup.h"
#include "shop/popups/LootBoxOfferPopup.h"
#include "shop/popups/OfflineOfferPopup.h"
#include "shop/popups/PickaxePackOfferPopup.h"
#include "shop/popups/PickaxeSpecialOfferPopup.h"
#include "shop/popups/SpeedUpTokensOfferPopup.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "shop/vip/VipBonusModel.h"
#include "config/VipBonusJson.h"
#include "config/RewardedLuckyWheelJson.h"
#include "shop/carousel/ui/CarouselAssetsConfig.h"
#include "shop/carousel/ui/CarouselButton.h"
#include "shop/carousel/ui/CarouselPopup.h"
#include "shop/wheel/ui/LuckyWheelButton.h"
#include "shop/wheel/ui/LuckyWheelSlot.h"
#include "shop/wheel/ui/LuckyWheelWindow.h"
#include "shop/vip/ui/VIPBonusStepItem.h"
#include "shop/vip/ui/VipBonusButton.h"
#include "shop/vip/ui/VipBonusPopup.h"

namespace campfire {

void BindShop(GameBindings& b, engine::ComponentRegistry& r) {
    using S = eGameStartStep;

    // The numbers differ from record to record and do not follow the order of the lines, so a
    // number has to move together with its type.
    b.SaveRecord<RewardedCarouselModelSave>(18);
    b.SaveRecord<OfflineProgressModelSave>(14);
    b.SaveRecord<ShopModelSave>(23);
    b.ConfigRecord<OfflineProgressJson>();
    b.SaveRecord<RewardedLuckyWheelModelSave>(19);
    b.ConfigRecord<RewardedLuckyWheelJson>();
    b.ConfigRecord<RewardedCarouselJson>();
    // The saved type is spelled VIPBonusModelSave while the model is VipBonusModel; the case
    // matters in both.
    b.SaveRecord<VIPBonusModelSave>(24);
    b.ConfigRecord<ShopOfferJson>();
    b.ConfigRecord<ShopDailyOfferPoolJson>();
    b.AssetConfig<ShopConfig>();
    b.AssetConfig<CarouselAssetsConfig>();

    b.ConfigRecord<RewradedConfigJson>();
    b.Model<RewardedModel>();
    b.Model<IRewardedTimeSkips, RewardedTimeSkips>();  // the timed features below reach the videos here
    // With two types, the first is the interface that users ask for and the second the class that
    // implements it. Code that knows only IAdRevenueSource need not include the shop's class. With
    // one type, the class is asked for by its own name.
    b.Model<IAdRevenueSource, RVAdRevenueSource>();
    b.Model<RewardedCarouselModel>();
    b.Model<ISurvivorCarouselBonuses, SurvivorCarouselBonuses>();
    b.Model<IUnitHealBoosts, UnitHealBoosts>();
    b.Model<OfflineProgressModel>();
    b.Model<ITutorialOfflineProgress, TutorialOfflineProgress>();
    b.Model<ShopModel>();
    b.Model<RewardedLuckyWheelModel>();
    b.Model<VipBonusModel>();
    // The last two models offer parts of the shop under narrow interfaces, so their users need not
    // depend on ShopModel.
    b.Model<ICampfireOffers, ShopCampfireOffers>();
    b.Model<IPickaxeGearUpOffer, ShopPickaxeGearUpOffer>();

    b.Signal<ShowAdWithResultSignal>();
    // Each signal is declared and then tied to its command. This pair and the offline calculation
    // are bound without InSequence, unlike the other signals here.
    b.Commands<ShowAdWithResultSignal, ShowAdWithResultCommand>();
    b.Signal<CarouselBonusActivateSignal>();
    b.Commands<CarouselBonusActivateSignal, CarouselBonusActivateCommand>().InSequence();
    b.Signal<CalculateOfflineProgressSignal>();
    // This command is also a start step below, so it has two ways in: at game start and whenever
    // the signal is dispatched. A change to it must suit both.
    b.Commands<CalculateOfflineProgressSignal, CalculateOfflineProgressCommand>();
    b.Signal<CheckStartTutorialsSignal>();
    // CheckTutorialCommand is likewise shared with a start step, so tutorials can be checked again
    // after the start by dispatching the signal.
    b.Commands<CheckStartTutorialsSignal, CheckTutorialCommand>().InSequence();
    // The shop's cards and popups dispatch it; the purchase grants through the rewards signal.
    b.Signal<PurchaseShopOfferSignal>();
    b.Commands<PurchaseShopOfferSignal, PurchaseShopOfferCommand>().InSequence();
    b.Signal<ShopOfferRewardsSignal>();
    // Separate from the purchase, so granting an offer's rewards has its own signal and command.
    b.Commands<ShopOfferRewardsSignal, ShopOfferRewardsCommand>().InSequence();

    b.Signal<RestoreShopOfferSignal>();
    b.Commands<RestoreShopOfferSignal, RestoreShopOfferCommand>().InSequence();

    // Each command is tied to a named step of the game's start. The calculation and the showing of
    // offline progress are two steps, so the result has to be kept between the two commands.
    b.StartStep<PrepareRVsCommand>(S::PrepareRVs);
    b.StartStep<InitializeFeatureModelsCommand>(S::InitializeFeatureModels);
    b.StartStep<CalculateOfflineProgressCommand>(S::CalculateOfflineProgress);
    b.StartStep<ShowOfflineProgressCommand>(S::ShowOfflineProgress);
    b.StartStep<CheckTutorialCommand>(S::CheckTutorial);

    // ApplicationFocusSignal comes from the lifecycle signals and is not declared by this
    // function, which only adds the shop's command to it.
    b.LateBinding<ApplicationFocusSignal, ApplicationFocusOfflineCommand>();

    // Component types that templates and scenes may name.
    RegisterRewardedComponents(r);
    // The string is the name that data must use, and ReadFields is the function registered with
    // it. For example, "CarouselPopup" leads to CarouselPopup and its own ReadFields. Renaming the
    // class does not change the string, and changing the string breaks data that still has the old
    // name.
    r.Register<ShopOfferReward>("ShopOfferReward", &ShopOfferReward::ReadFields);
    r.Register<CarouselButton>("CarouselButton", &CarouselButton::ReadFields);
    r.Register<CarouselPopup>("CarouselPopup", &CarouselPopup::ReadFields);
    r.Register<LuckyWheelButton>("LuckyWheelButton", &LuckyWheelButton::ReadFields);
    r.Register<LuckyWheelSlot>("LuckyWheelSlot", &LuckyWheelSlot::ReadFields);
    r.Register<LuckyWheelWindow>("LuckyWheelWindow", &LuckyWheelWindow::ReadFields);
    r.Register<VipBonusButton>("VipBonusButton", &VipBonusButton::ReadFields);
    r.Register<VipBonusPopup>("VipBonusPopup", &VipBonusPopup::ReadFields);
    // The capitals differ from the VipBonus names above, and the string has to keep them.
    r.Register<VIPBonusStepItem>("VIPBonusStepItem", &VIPBonusStepItem::ReadFields);
    // The shop's other interface components are registered by this call, as the rewarded ones are
    // by the call at the top of the group.
    RegisterShopUiComponents(r);
    r.Register<LootBoxOfferPopup>("LootBoxOfferPopup", &LootBoxOfferPopup::ReadFields);
    r.Register<AdTicketsOfferPopup>("AdTicketsOfferPopup", &AdTicketsOfferPopup::ReadFields);
    r.Register<SpeedUpTokensOfferPopup>("SpeedUpTokensOfferPopup", &SpeedUpTokensOfferPopup::ReadFields);
    r.Register<OfflineOfferPopup>("OfflineOfferPopup", &OfflineOfferPopup::ReadFields);
    r.Register<PickaxePackOfferPopup>("PickaxePackOfferPopup", &PickaxePackOfferPopup::ReadFields);
    r.Register<PickaxeSpecialOfferPopup>("PickaxeSpecialOfferPopup", &PickaxeSpecialOfferPopup::ReadFields);
    r.Register<OfflineProgressPopup>("OfflineProgressPopup", &OfflineProgressPopup::ReadFields);
}

}  // namespace campfire
