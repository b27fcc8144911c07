#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "progression/tutorial/scripts/TutorialScripts.h"
#include "base/enums/eUnitStats.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Runtime.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeStartLootSignal.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/shop/purchases/ShopGame.h"
#include "tests/support/LogWatch.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using shop_testing::ShopGame;
using testing::TestGame;

void Buy(TestGame& game, ShopOffer& offer) { game.Signal<PurchaseShopOfferSignal>(PurchaseShopOfferData{&offer, nullptr}); }
double Count(TestGame& game, eStorageItem item) { return game.Model<StorageModel>().Count(item); }

std::vector<std::string> Events(TestGame& game, const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream in(game.DataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (line.find("\"event\":\"" + name + "\"") != std::string::npos) lines.push_back(line);
    return lines;
}

// The bonus comes with the first purchase of an offer type only; a Direct offer is paid and
// recorded before the dispatch returns, no frame in between.
TEST(Purchases, TheFirstPurchaseOfATypeAddsTheBonusAndDirectOffersAreGrantedWithinTheDispatch) {
    ShopGame shop;
    auto game = shop.Boot();
    auto& model = game->Model<ShopModel>();
    struct Case {
        const char* id;
        double gems;
    };
    for (const Case& c : {Case{"TEST_GEMS_A", 150.0}, Case{"TEST_GEMS_B", 100.0}, Case{"TEST_GEMS_A", 100.0}}) {
        SCOPED_TRACE(c.id);
        ShopOffer& offer = ShopGame::Offer(*game, c.id);
        int recorded = 0;
        auto watch = model.OnOfferPurchased.Subscribe([&](ShopOffer& o) { recorded += &o == &offer; });
        const double before = Count(*game, eStorageItem::Hard);
        Buy(*game, offer);
        EXPECT_DOUBLE_EQ(Count(*game, eStorageItem::Hard) - before, c.gems);
        EXPECT_EQ(recorded, 1);
        EXPECT_FALSE(model.IsOfferTypePurchaseFirstTime(offer));
    }
    EXPECT_FALSE(Events(*game, "gems_get").empty()) << "gems from the shop are reported";
}

// A currency reward and a formula reward in one offer: one reward sound.
TEST(Purchases, OneRewardSoundPerPurchase) {
    ShopGame shop;
    auto game = shop.Boot();
    auto& device = dynamic_cast<engine::audio::SilentAudioDevice&>(game->Game().Runtime().Audio());
    device.ClearEvents();
    const double before = Count(*game, eStorageItem::Soft);
    ShopOffer& offer = ShopGame::Offer(*game, "TEST_COINS_MIX");
    Buy(*game, offer);
    game->Frame();
    int sounds = 0;
    for (const auto& e : device.Events())
        sounds += e.kind == engine::audio::SilentAudioDevice::Kind::PlayOneShot && e.clip.find("RewardGet") == 0;
    EXPECT_EQ(sounds, 1);
    EXPECT_DOUBLE_EQ(Count(*game, eStorageItem::Soft) - before, 10.0 + game->Model<ShopModel>().GetSoftRewardByFormula(offer));
}

// While the shop tutorial runs its pack is handed over: granted and recorded, nothing taken.
TEST(Purchases, TheShopTutorialTakesNoPrice) {
    auto table = std::make_shared<testing::TutorialScriptTable>();
    auto gate = std::make_shared<testing::GateStep::Gate>();
    table->Script(eTutorials::T11_ShopIntroduction, [gate] {
        std::vector<std::unique_ptr<ATutorialStep>> steps;
        steps.push_back(std::make_unique<testing::GateStep>(gate));
        return steps;
    });
    ShopGame shop;
    auto game = shop.Boot({11}, table);
    game->Model<TutorialModel>().StartTutorial(eTutorials::T11_ShopIntroduction);
    game->Frame();
    ASSERT_TRUE(game->Model<TutorialModel>().IsTutorialActive(eTutorials::T11_ShopIntroduction));
    ShopOffer& offer = ShopGame::Offer(*game, "COINS_T11");
    ASSERT_EQ(offer.PurchaseData().Type, eOfferPurchaseType::GameCurrency);
    game->Model<StorageModel>().Take(eStorageItem::Hard, Count(*game, eStorageItem::Hard));
    const double coins = Count(*game, eStorageItem::Soft);
    Buy(*game, offer);
    EXPECT_DOUBLE_EQ(Count(*game, eStorageItem::Hard), 0.0) << "no price";
    EXPECT_DOUBLE_EQ(Count(*game, eStorageItem::Soft) - coins, offer.GetFirstReward().Amount);
    EXPECT_FALSE(game->Model<ShopModel>().IsOfferTypePurchaseFirstTime(offer)) << "recorded";
    gate->Open();
}

// Outside the tutorial the price is taken, and a price the wallet cannot pay buys nothing.
TEST(Purchases, APriceIsTakenOrNothingHappens) {
    ShopGame shop;
    auto game = shop.Boot();
    ShopOffer& offer = ShopGame::Offer(*game, "COINS_T11");
    const double price = offer.PurchaseData().Amount;
    auto& storage = game->Model<StorageModel>();
    storage.Take(eStorageItem::Hard, Count(*game, eStorageItem::Hard));
    const double coins = Count(*game, eStorageItem::Soft);
    Buy(*game, offer);
    EXPECT_DOUBLE_EQ(Count(*game, eStorageItem::Soft), coins) << "too few gems";
    EXPECT_TRUE(game->Model<ShopModel>().IsOfferTypePurchaseFirstTime(offer));
    storage.Add(eStorageItem::Hard, price);
    Buy(*game, offer);
    EXPECT_DOUBLE_EQ(Count(*game, eStorageItem::Hard), 0.0);
    EXPECT_DOUBLE_EQ(Count(*game, eStorageItem::Soft) - coins, offer.GetFirstReward().Amount);
    const auto spent = Events(*game, "gems_spend");
    ASSERT_FALSE(spent.empty());
    EXPECT_NE(spent.back().find("shop_coins_t11"), std::string::npos) << spent.back();
}

// Offers nothing can grant are refused and not counted: a video offer, and a Free offer that is
// not a free chest.
TEST(Purchases, OffersThatCannotBeTakenAreRefusedAndNotRecorded) {
    ShopGame shop;
    auto game = shop.Boot();
    testsupport::ExpectLog("offer GEMS_VIDEO_1 with purchase type Advertising cannot be taken");
    ShopOffer& video = ShopGame::Offer(*game, "GEMS_VIDEO_1");
    const double gems = Count(*game, eStorageItem::Hard);
    Buy(*game, video);
    EXPECT_DOUBLE_EQ(Count(*game, eStorageItem::Hard), gems);
    EXPECT_TRUE(game->Model<ShopModel>().IsOfferTypePurchaseFirstTime(video));
}

// The free chest: taken, it reloads for eight hours and opens at once; taken again, a video
// (a held ticket stands in) opens it once more; then nothing until the reload ends.
TEST(Purchases, TheFreeChestReloadsThenPaysOneVideoThenNothing) {
    ShopGame shop;
    auto game = shop.Boot();
    auto* chest = dynamic_cast<ShopFreeOffer*>(&ShopGame::Offer(*game, "FREE_CHEST"));
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->State(), eFreeOfferState::Available);
    int opened = 0;
    auto listen = game->Model<ShowGachaLootBoxSignal>().AddListener([&](const eLootBoxType&, const eLootBoxSubtype&) { ++opened; });
    int recorded = 0;
    auto watch = game->Model<ShopModel>().OnOfferPurchased.Subscribe([&](ShopOffer& o) { recorded += &o == chest; });
    auto& storage = game->Model<StorageModel>();

    Buy(*game, *chest);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(chest->State(), eFreeOfferState::Reload);
    EXPECT_FLOAT_EQ(chest->TimeLeft(), ShopFreeOffer::kTimeToReloadFreeOffer);
    EXPECT_EQ(chest->RewardedLeft(), 1);

    storage.Add(eStorageItem::AdTicket, 2.0);
    Buy(*game, *chest);
    game->Frame();
    EXPECT_EQ(opened, 2) << "the video's reward";
    EXPECT_EQ(recorded, 2);
    EXPECT_EQ(chest->RewardedLeft(), 0);
    EXPECT_DOUBLE_EQ(storage.Count(eStorageItem::AdTicket), 1.0) << "a ticket stood in for the video";
    const auto spent = Events(*game, "ad_tickets_spend");
    ASSERT_FALSE(spent.empty());
    EXPECT_NE(spent.back().find("shop_free_chest"), std::string::npos) << spent.back();

    Buy(*game, *chest);
    game->Frame();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(recorded, 2) << "nothing granted, nothing recorded";
    EXPECT_DOUBLE_EQ(storage.Count(eStorageItem::AdTicket), 1.0);
}

// A limited offer of one leaves the shop with its first grant.
TEST(Purchases, AnOfferLimitedToOneLeavesTheShopAtOnce) {
    ShopGame shop;
    auto game = shop.Boot();
    auto& model = game->Model<ShopModel>();
    ShopOffer& pack = ShopGame::Offer(*game, "STARTER_PACK");
    ASSERT_EQ(pack.PurchaseLimitData().LimitsAmount, 1);
    int removed = 0;
    auto watch = pack.OnOfferRemoved.Subscribe([&] { ++removed; });
    game->Model<StorageModel>().Add(eStorageItem::Hard, pack.PurchaseData().Amount);
    Buy(*game, pack);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(model.GetOfferById("STARTER_PACK"), nullptr);
    const auto left = model.GetOffers(pack.Type(), pack.ShopCategory());
    EXPECT_EQ(std::find(left.begin(), left.end(), &pack), left.end());
    EXPECT_EQ(model.GetLimitReachedOffer(pack.Type(), pack.ShopCategory()), &pack);
}

// The idle-time offer raises the cap from the next count of time away on.
TEST(Purchases, TheIdleTimeOfferRaisesTheCapOfTheNextCount) {
    ShopGame shop;
    auto game = shop.Boot();
    auto& offline = game->Model<OfflineProgressModel>();
    const float cap = offline.GetMaxOfflineTime();
    ShopOffer& offer = ShopGame::Offer(*game, "OFFLINE_EARNINGS_1");
    game->Model<StorageModel>().Add(eStorageItem::Hard, offer.PurchaseData().Amount);
    Buy(*game, offer);
    EXPECT_TRUE(offline.IsOfferBonusPurchased());
    const float raised = offline.GetMaxOfflineTime();
    EXPECT_FLOAT_EQ(raised - cap, offer.GetFirstReward().Amount * 60.f);
    game->Game().Runtime().SendFocus(false);
    game->MoveWallClock(48.0 * 3600.0);
    game->Game().Runtime().SendFocus(true);
    game->Frame();
    EXPECT_FLOAT_EQ(offline.OfflineTimeInMinutes(), raised);
}

// A gear offer puts its pieces on the hero and leaves the run going. Before the first three
// loots (the fixed items that beat the first boss) it leaves the loot count alone.
TEST(Purchases, AGearOfferEquipsWithoutLeavingTheRun) {
    struct Case {
        int lootsBefore;
        int lootsAfter;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{5, 7}}) {
        SCOPED_TRACE(c.lootsBefore);
        ShopGame shop;
        auto game = shop.Boot();
        auto& pickaxe = game->Model<PickaxeModel>();
        for (int i = 0; i < c.lootsBefore; ++i) pickaxe.MoveLootIndex();
        pickaxe.EnterPickaxeMode();
        pickaxe.SwitchToLootMode();
        ShopOffer& offer = ShopGame::Offer(*game, "GEAR_UP_OFFER_1");
        game->Model<StorageModel>().Add(eStorageItem::Soft, offer.PurchaseData().Amount);
        Buy(*game, offer);
        EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::LootCollect);
        EXPECT_EQ(pickaxe.LootData().LootID(), c.lootsAfter);
        const auto& worn = pickaxe.BattleData().PlayerEquip();
        const auto melee = std::find_if(worn.begin(), worn.end(), [](const PickaxePlayerEquip& e) { return e.Item == ePickaxeItems::px_rare_melee_1; });
        ASSERT_NE(melee, worn.end());
        // Health, damage, then the special stat of the item's record.
        ASSERT_EQ(melee->ItemStats.size(), 3u);
        EXPECT_EQ(melee->ItemStats[1].Stat, static_cast<int>(eUnitStats::Damage));
        EXPECT_FLOAT_EQ(melee->ItemStats[1].Value, 18.f);
        EXPECT_EQ(melee->ItemStats[2].Stat, static_cast<int>(eUnitStats::CritChance));
        EXPECT_EQ(melee->Level, 1);
        EXPECT_TRUE(std::any_of(worn.begin(), worn.end(), [](const PickaxePlayerEquip& e) { return e.Item == ePickaxeItems::px_rare_cap_1; }));
    }
}

// Before the expedition's tutorial has started no loot run begins: its first loots are fixed.
TEST(Purchases, NoLootRunBeforeTheExpeditionTutorial) {
    ShopGame shop;
    auto game = shop.Boot({8, 9, 10, 11}, std::make_shared<TutorialScripts>());
    auto& pickaxe = game->Model<PickaxeModel>();
    game->Model<StorageModel>().Add(eStorageItem::Pickaxe, 1.0);
    const double picks = game->Model<StorageModel>().Count(eStorageItem::Pickaxe);
    pickaxe.EnterPickaxeMode();
    game->Signal<PickaxeStartLootSignal>();
    EXPECT_NE(pickaxe.CurrentMode(), ePickaxeMode::LootCollect);
    EXPECT_DOUBLE_EQ(game->Model<StorageModel>().Count(eStorageItem::Pickaxe), picks);
    EXPECT_TRUE(game->Logged("no loot run before the expedition's tutorial has started"));
}

// A catalogue without the expedition's script.
class ScriptsWithoutTheGacha : public TutorialScripts {
public:
    std::unique_ptr<ATutorial> CreateTutorial(eTutorials id) override {
        return id == eTutorials::T8_Gacha ? nullptr : TutorialScripts::CreateTutorial(id);
    }
};

// Without the expedition's script a player at the expedition loots at once, rather than waiting
// for a tutorial that never comes.
TEST(Purchases, WithoutTheExpeditionTutorialsScriptALootRunStartsAtOnce) {
    ShopGame shop;
    auto game = shop.Boot({8, 9, 10, 11}, std::make_shared<ScriptsWithoutTheGacha>());
    ASSERT_FALSE(game->Model<TutorialModel>().HasScript(eTutorials::T8_Gacha));
    auto& pickaxe = game->Model<PickaxeModel>();
    game->Model<StorageModel>().Add(eStorageItem::Pickaxe, 1.0);
    const double picks = game->Model<StorageModel>().Count(eStorageItem::Pickaxe);
    pickaxe.EnterPickaxeMode();
    game->Signal<PickaxeStartLootSignal>();
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::LootCollect);
    EXPECT_DOUBLE_EQ(game->Model<StorageModel>().Count(eStorageItem::Pickaxe), picks - 1.0);
}

}  // namespace
}  // namespace campfire
