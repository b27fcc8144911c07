/*
 * Boots whole games and checks the shop model against the shipped content, or against an overlay
 * that swaps single JSON documents. A test shapes a game through files written before the boot: a
 * save document for the campfire level or the shop's own state, and an overlay for offers and
 * pools. Restart tests boot twice on one scratch folder, so what the second game knows comes from
 * disk. The daily-offer tests add a fixed time zone and a wall clock they set by hand, since the
 * rotation follows the local date.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/enums/eOfferPurchaseType.h"
#include "base/enums/eOfferRewardType.h"
#include "config/eSurvivorAbility.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "game/Game.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/campfire/ICampfireOffers.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using campfire::eOfferRewardType;
using campfire::eOfferUnlockType;
using campfire::eShopCategory;
using campfire::eShopOfferType;
using campfire::eStorageItem;
using campfire::ShopModel;
using campfire::ShopOffer;
using campfire::testing::TestGame;

// Must run before the boot that is to see the level. The restart test calls it again between two
// boots to change what the second one finds.
void PutCampfireLevel(const fs::path& data, int level) {
    testsupport::PutSaveDocument(data, "MapFacilitiesModelSave",
                                 R"({"facilities":[{"type":1,"lvl":)" + std::to_string(level) + R"(}],"fresh":false})");
}

// The loopback overlay plus the given documents under "Json".
fs::path Overlay(const fs::path& at, const std::vector<std::pair<std::string, nlohmann::json>>& documents) {
    // Without an overwrite option the copy fails on a file that already exists, so the target has
    // to be a fresh folder.
    fs::copy(TestGame::kLoopbackContent, at, fs::copy_options::recursive);
    fs::create_directories(at / "Json");
    // Opening the stream truncates, so a document given here replaces one of the same name from
    // the loopback content. Each temporary stream closes at the end of its statement, so the file
    // is complete before a game reads it.
    for (const auto& [name, doc] : documents) std::ofstream(at / "Json" / (name + ".json")) << doc.dump();
    return at;
}

// Reads the content directly, past the model, so that a test can compare the two. A missing file
// ends in a parse exception rather than an empty document.
nlohmann::json ShippedJson(const std::string& name) {
    std::ifstream in(fs::path(CAMPFIRE_CONTENT_DIR) / "Json" / (name + ".json"));
    return nlohmann::json::parse(in);
}

// Keeps the order of the offers, so comparing the result with a list of ids checks the order as
// well as the content.
std::vector<std::string> Ids(const std::vector<ShopOffer*>& offers) {
    std::vector<std::string> ids;
    for (const auto* o : offers) ids.push_back(o->Id());
    return ids;
}

TEST(ShopModel, TheShippedOffersHoldWhatTheGameAsksFor) {
    auto game = TestGame::Boot();
    auto& shop = game->Model<ShopModel>();

    ASSERT_NE(shop.GetOfferById("PICKAXE_PACK_2"), nullptr) << "the pick pack popup shows it";
    EXPECT_EQ(shop.GetOfferById("PICKAXE_PACK_2")->GetAnalyticsPurchaseSource(), "shop_pickaxe_pack_2");

    const auto offline = shop.GetOffers(eShopOfferType::OfflineEarnings, eShopCategory::SpecialOffers);
    ASSERT_FALSE(offline.empty());
    // The document counts minutes and the offer's reward counts hours: a bonus of 120 minutes
    // would need a reward amount of 2.
    const double bonusMinutes = ShippedJson("OfflineProgress").at(0).at("BonusOfflineTime").get<double>();
    EXPECT_DOUBLE_EQ(offline.front()->GetFirstReward().Amount, bonusMinutes / 60.0) << "the offer's hours are the bonus";
    EXPECT_EQ(offline.front()->GetFirstReward().RewardType, eOfferRewardType::OfflineEarnings);

    // Gathered with |= over the whole list, because one coin consumable paid in game currency is
    // enough.
    bool coinConsumable = false;
    for (const auto* o : shop.GetOffers(eShopOfferType::Consumable, eShopCategory::Consumables))
        coinConsumable |= o->GetFirstReward().RewardType == eOfferRewardType::Currency &&
                          o->GetFirstReward().CurrencyType == eStorageItem::Soft &&
                          o->PurchaseData().Type == campfire::eOfferPurchaseType::GameCurrency;
    EXPECT_TRUE(coinConsumable) << "the shop tutorial takes a coin consumable";

    // Every offer, locked or not, through its id; the gear it grants is configured.
    bool gearUp = false;
    // The ids come from the JSON and not from a shop list, as the lists hold back offers that are
    // still locked while GetOfferById finds them too.
    for (const auto& record : ShippedJson("ShopOffers")) {
        const auto id = record.at("Id").get<std::string>();
        const ShopOffer* offer = shop.GetOfferById(id);
        ASSERT_NE(offer, nullptr) << id;
        for (const auto& r : offer->GetRewards()) {
            if (r.RewardType == eOfferRewardType::PickaxeItem) {
                EXPECT_NE(shop.GetPickaxeItemOfferJson(r.Pickaxe.ItemId), nullptr) << id << " grants unconfigured gear";
            }
        }
        gearUp |= offer->Type() == eShopOfferType::SpecialOffer && offer->ShopCategory() == eShopCategory::GearUp;
        if (offer->UnlockType() != eOfferUnlockType::Default) {
            EXPECT_EQ(offer->PurchaseData().CurrencyType, eStorageItem::Soft) << id << " opens with the campfire: priced in its coins";
        }
    }
    EXPECT_TRUE(gearUp) << "a lost boss fight offers the gear-up special offer";

    const auto pools = ShippedJson("ShopDailyOfferPools");
    ASSERT_FALSE(pools.empty());
    for (const auto& pool : pools) {
        // The rotation's length is that of the first pool. A later pool with fewer offers would
        // have nothing to show on the last days, so each must be at least as long.
        EXPECT_GE(pool.at("Offers").size(), pools.at(0).at("Offers").size()) << pool.at("Id");
        for (const auto& id : pool.at("Offers")) EXPECT_NE(shop.GetOfferById(id.get<std::string>()), nullptr) << id;
    }
}

TEST(ShopModel, ALimitedOfferBoughtUpToItsLimitLeavesTheListAndStaysThereAfterARestart) {
    // Declared outside the inner block so the folder outlives the first game, which is gone before
    // the second opens the same data.
    testsupport::ScratchFolder scratch;
    {
        auto game = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
        auto& shop = game->Model<ShopModel>();
        ShopOffer* offer = shop.GetOffer(eShopOfferType::SpecialOffer, eShopCategory::SpecialOffers);
        ASSERT_NE(offer, nullptr);
        // A limit of 1 is a precondition: the single purchase below must be enough to reach it.
        ASSERT_EQ(offer->PurchaseLimitData().LimitsAmount, 1);
        bool removed = false;
        auto heard = offer->OnOfferRemoved.Subscribe([&] { removed = true; });
        shop.TrySetOfferPurchasedLimited(*offer);
        shop.SetOfferToPurchased(*offer);
        EXPECT_TRUE(removed);
        EXPECT_TRUE(offer->IsLimitReached());
        // A used-up offer leaves the lookup by id but is not destroyed: the pointer stays valid
        // and GetLimitReachedOffer returns that same object.
        EXPECT_EQ(shop.GetOfferById(offer->Id()), nullptr);
        EXPECT_EQ(shop.GetLimitReachedOffer(eShopOfferType::SpecialOffer, eShopCategory::SpecialOffers), offer);
        game->Advance(0.6);
        game->Game().Quit();
    }
    auto again = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
    auto& shop = again->Model<ShopModel>();
    const ShopOffer* reached = shop.GetLimitReachedOffer(eShopOfferType::SpecialOffer, eShopCategory::SpecialOffers);
    ASSERT_NE(reached, nullptr);
    EXPECT_TRUE(reached->IsLimitReached());
    EXPECT_EQ(shop.GetOfferById(reached->Id()), nullptr);
    // Holds whether another special offer takes the place or none is left, since null also differs
    // from the reached one.
    EXPECT_NE(shop.GetOffer(eShopOfferType::SpecialOffer, eShopCategory::SpecialOffers), reached);
}

TEST(ShopModel, AFreeOfferIsBackAfterEightHoursOfPlayAndTimeAway) {
    auto game = TestGame::Boot();
    auto& shop = game->Model<ShopModel>();
    const auto free = shop.GetFreeOffers(eShopCategory::LootBoxes);
    ASSERT_FALSE(free.empty());
    campfire::ShopFreeOffer& offer = *free.front();
    bool available = false;
    auto heard = shop.OnFreeOfferAvailable.Subscribe([&] { available = true; });

    // Starts the full wait of eight hours, 28800 s.
    offer.SetToReloadState();
    // Also shows that no other free offer is active at this point, which the final check relies on
    // to mean this one.
    EXPECT_FALSE(shop.HasAnyActiveFreeOffer());
    game->Advance(1.0);  // real frames: the unscaled tick reaches the timer
    // 28800 s less the one second played. The tolerance leaves room for frame steps and float
    // rounding.
    EXPECT_NEAR(offer.TimeLeft(), 28799.0, 0.1);
    // Takes time away, in seconds, off the wait. Passing all but half a second leaves about 0.5 s,
    // so the offer must still be reloading and the event silent.
    shop.CheckDailyOffersOffline(offer.TimeLeft() - 0.5f);
    EXPECT_EQ(offer.State(), campfire::eFreeOfferState::Reload);
    EXPECT_FALSE(available);
    // 0.6 s of play crosses the remaining 0.5 s, so time away and time played count against the
    // same timer.
    game->Advance(0.6);
    EXPECT_EQ(offer.State(), campfire::eFreeOfferState::Available);
    EXPECT_TRUE(available);
    EXPECT_TRUE(shop.HasAnyActiveFreeOffer());
    // Exactly zero, although the last step overshoots by about 0.1 s: the time left doesn't go
    // negative.
    EXPECT_EQ(offer.TimeLeft(), 0.f);
}

TEST(ShopModel, CampfireLevelsOpenTheirOffersOnceAndARestartOpensThemFromTheSavedLevel) {
    testsupport::ScratchFolder scratch;
    // Level 2 lies below the levels that open the offers checked here, so the game starts with the
    // gear-up lists empty.
    PutCampfireLevel(scratch.Path(), 2);
    {
        auto game = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
        auto& shop = game->Model<ShopModel>();
        auto& campfire = game->Model<campfire::ICampfireOffers>();
        int unlocks = 0;
        auto heard = shop.OnOffersUnlocked.Subscribe([&] { ++unlocks; });
        ASSERT_TRUE(shop.GetOffers(eShopOfferType::SpecialOffer, eShopCategory::GearUp).empty());
        ASSERT_TRUE(shop.GetOffers(eShopOfferType::Pickaxes, eShopCategory::GearUp).empty());

        struct Case {
            int level;
            bool raised;
            bool gearUp;
            bool calendar;
        };
        // The cases run on one game and build on each other. Level 5 comes first, while everything
        // is locked, and opens nothing: a call opens the offers of exactly its level, not those of
        // lower ones. Level 3 then opens gear-up, and level 4 adds the calendar while gear-up
        // stays open.
        for (const Case c : {Case{5, false, false, false}, Case{3, true, true, false}, Case{4, true, true, true}}) {
            // Reset for each case, so the count belongs to this call alone. It is compared with
            // zero because one call may raise the event more than once.
            unlocks = 0;
            campfire.UnlockOffersByCampfire(c.level);
            EXPECT_EQ(unlocks > 0, c.raised) << c.level;
            EXPECT_EQ(!shop.GetOffers(eShopOfferType::SpecialOffer, eShopCategory::GearUp).empty(), c.gearUp) << c.level;
            EXPECT_EQ(!shop.GetOffers(eShopOfferType::Pickaxes, eShopCategory::GearUp).empty(), c.gearUp) << c.level;
            EXPECT_EQ(!shop.GetOffers(eShopOfferType::Daily, eShopCategory::Calendar).empty(), c.calendar) << c.level;
            EXPECT_EQ(shop.DailyOffersActive(), c.calendar) << c.level;
        }
    }
    // The first game had gone on to open the calendar at level 4. With level 3 in the save the
    // second game must have gear-up open and the calendar shut, so the boot goes by the saved
    // level and not by what was opened before.
    PutCampfireLevel(scratch.Path(), 3);
    auto again = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
    auto& shop = again->Model<ShopModel>();
    EXPECT_FALSE(shop.GetOffers(eShopOfferType::SpecialOffer, eShopCategory::GearUp).empty()) << "unlocks follow the saved level";
    EXPECT_TRUE(shop.GetOffers(eShopOfferType::Daily, eShopCategory::Calendar).empty());
    EXPECT_FALSE(shop.DailyOffersActive());
}

TEST(ShopModel, AnyPurchaseOfATypeEndsTheFirstPurchaseOfEveryOfferOfIt) {
    auto game = TestGame::Boot();
    auto& shop = game->Model<ShopModel>();
    const auto tokens = shop.GetOffers(eShopOfferType::SpeedUpTokens, eShopCategory::Consumables);
    // Two offers of one type are needed: one is bought, the other shows that the purchase counts
    // for the whole type.
    ASSERT_GE(tokens.size(), 2u);
    // An offer of another type, as the control that must keep its first purchase.
    ShopOffer* tickets = shop.GetOffer(eShopOfferType::AdsTickets, eShopCategory::Consumables);
    ASSERT_NE(tickets, nullptr);
    std::vector<eShopOfferType> firsts;
    auto heard = shop.OnOfferPurchasedFirstTime.Subscribe([&](eShopOfferType t) { firsts.push_back(t); });

    EXPECT_TRUE(shop.IsOfferTypePurchaseFirstTime(*tokens[1]));
    shop.SetOfferToPurchased(*tokens[0]);
    // The second purchase must not raise the event again; the list compared at the end has a
    // single entry.
    shop.SetOfferToPurchased(*tokens[0]);
    EXPECT_FALSE(shop.IsOfferTypePurchaseFirstTime(*tokens[0]));
    EXPECT_FALSE(shop.IsOfferTypePurchaseFirstTime(*tokens[1]));
    EXPECT_TRUE(shop.IsOfferTypePurchaseFirstTime(*tickets));
    EXPECT_EQ(firsts, std::vector<eShopOfferType>{eShopOfferType::SpeedUpTokens});
}

TEST(ShopModel, TheCoinFormulaIsHalfTheSurvivorsDearestAbilityPricesScaledByPriceOverAmount) {
    auto game = TestGame::Boot(TestGame::Options{.preparedData = {"SurvivorsUnlocked"}});
    auto& shop = game->Model<ShopModel>();
    auto& survivors = game->Model<campfire::SurvivorsModel>();
    const double prices = survivors.GetSurvivorsMaxUpgradeAbilityPrice(campfire::eSurvivorAbility::ResourceCapacity) +
                          survivors.GetSurvivorsMaxUpgradeAbilityPrice(campfire::eSurvivorAbility::ResourceGathering);
    // With a sum of zero each expected value would be zero too and the loop would prove nothing.
    ASSERT_GT(prices, 0.0);
    for (const auto* o : shop.GetOffers(eShopOfferType::Consumable, eShopCategory::Consumables)) {
        const auto& reward = o->GetFirstReward();
        // With prices adding up to 1000, an offer costing 50 and a reward amount of 100, the
        // result is 1000 * 0.5 * (50 / 100) = 250. Offers with another kind of reward must give 0.
        const double expected = reward.RewardType == eOfferRewardType::SoftFormula
                                    ? prices * 0.5 * (o->PurchaseData().Amount / static_cast<double>(reward.Amount))
                                    : 0.0;
        EXPECT_DOUBLE_EQ(shop.GetSoftRewardByFormula(*o), expected) << o->Id();
    }
    // The loop would also pass if no listed offer used the formula, so one is fetched by id and
    // must pay out something.
    ShopOffer* formula = shop.GetOfferById("COINS_FORMULA_1");
    ASSERT_NE(formula, nullptr);
    EXPECT_GT(shop.GetSoftRewardByFormula(*formula), 0.0);
}

// The calendar runs by the local date: one fixed zone, the clock frozen at a known moment.
class ShopDailyOffers : public ::testing::Test {
protected:
    // Turns a local date and hour into a time point. mktime reads the process's time zone, so this
    // is right only while the fixture's zone is in force.
    static engine::Clock::TimePoint LocalTime(int y, int m, int d, int hour) {
        std::tm tm{};
        // tm counts years from 1900 and months from 0: March 2026 becomes 126 and 2.
        tm.tm_year = y - 1900;
        tm.tm_mon = m - 1;
        tm.tm_mday = d;
        tm.tm_hour = hour;
        // A negative value lets mktime work out daylight saving itself.
        tm.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&tm));
    }
    // Starts at level 4, where the calendar opens. The caller's other options, such as an overlay,
    // are kept, but dataDir is replaced. The saves go into a subfolder so that an overlay can lie
    // beside them in the same scratch folder.
    std::unique_ptr<TestGame> BootAtCampfire4(TestGame::Options options = {}) {
        PutCampfireLevel(scratch.Path() / "data", 4);
        options.dataDir = scratch.Path() / "data";
        return TestGame::Boot(options);
    }

    // As a member it is in force before the test body runs and until after the games in that body
    // are gone.
    campfire_test::ScopedTimeZone zone{"Asia/Tokyo"};
    testsupport::ScratchFolder scratch;
};

TEST_F(ShopDailyOffers, TheRotationRunsThroughTheFirstPoolAndLeavesAShortPoolOutForTheDay) {
    // Pool A has three offers and SHORT two, so the rotation has indexes 0 to 2 and SHORT has
    // nothing at index 2.
    const auto overlay = Overlay(scratch.Path() / "overlay",
                                 {{"ShopDailyOfferPools", nlohmann::json::array({
                                       {{"Id", "A"}, {"Offers", {"DAILY_PICKS_1", "DAILY_TOKENS_1", "DAILY_TICKETS_1"}}},
                                       {{"Id", "SHORT"}, {"Offers", {"DAILY_GEMS_1", "DAILY_BOX_1"}}},
                                   })}});
    auto game = BootAtCampfire4(TestGame::Options{.contentOverlay = overlay});
    auto& shop = game->Model<ShopModel>();
    auto& clock = game->Game().Runtime().WallClock();
    ASSERT_TRUE(shop.DailyOffersActive());
    clock.Freeze(LocalTime(2026, 3, 5, 10));
    game->Frame();  // the frozen day is another than the boot's
    // The new date moved the rotation from 0 to 1, the starting point for the days below.
    ASSERT_EQ(shop.SaveData->DailyOffers.Index, 1);

    // Set before the loop, because its first day is the one with index 2.
    testsupport::ExpectLog("daily pool SHORT has no offer for day 2");
    struct Day {
        int index;
        std::vector<std::string> offers;
    };
    // From 1 the index goes to 2, where only A has an offer, then wraps to 0 and on to 1, where
    // each pool gives its offer at that index. SHORT is left out for that day and does not wrap on
    // its own.
    for (const Day& day : {Day{2, {"DAILY_TICKETS_1"}}, Day{0, {"DAILY_PICKS_1", "DAILY_GEMS_1"}}, Day{1, {"DAILY_TOKENS_1", "DAILY_BOX_1"}}}) {
        // A frozen clock moves only when told to. The zone has no daylight saving, so 24 hours
        // lead to the same hour of the next date.
        clock.Advance(std::chrono::hours(24));
        game->Frame();
        EXPECT_EQ(shop.SaveData->DailyOffers.Index, day.index);
        EXPECT_EQ(Ids(shop.GetDailyOffers()), day.offers) << day.index;
    }
}

TEST_F(ShopDailyOffers, EachNewLocalDateRotatesOnceHoweverLongTheWait) {
    auto game = BootAtCampfire4();
    auto& shop = game->Model<ShopModel>();
    auto& clock = game->Game().Runtime().WallClock();
    // Settles the rotation caused by jumping from the boot's date to the frozen one, before the
    // flag is cleared and the listener attached. Otherwise it would count in the first case.
    clock.Freeze(LocalTime(2026, 3, 5, 10));
    game->Frame();
    shop.SetNeedToUpdateDailyOffersUI(false);  // the daily section rebuilt its items
    int newDays = 0;
    auto heard = shop.OnNewDayEvent.Subscribe([&] { ++newDays; });

    struct Case {
        const char* what;
        engine::Clock::TimePoint at;
        int rotations;
    };
    // Each case moves on from the one before. The second comes just an hour and a second after the
    // first yet rotates, so the date counts and not the hours passed. The week skips several dates
    // but gives one step. The last keeps the day of the month, so comparing that number alone
    // would miss the change.
    const Case cases[] = {
        {"later the same day", LocalTime(2026, 3, 5, 23), 0},
        {"the next day", LocalTime(2026, 3, 6, 0) + std::chrono::seconds(1), 1},
        {"a week on", LocalTime(2026, 3, 13, 9), 1},
        {"the same date a month on", LocalTime(2026, 4, 13, 9), 1},
    };
    for (const auto& c : cases) {
        newDays = 0;
        // Read before the clock moves, as the value the step is measured from.
        const int index = shop.SaveData->DailyOffers.Index;
        clock.Freeze(c.at);
        game->Frame();
        // The second frame on the same date must not rotate again.
        game->Frame();
        EXPECT_EQ(newDays, c.rotations) << c.what;
        // The shipped rotation is three days long, so index 2 is followed by 0.
        EXPECT_EQ(shop.SaveData->DailyOffers.Index, c.rotations == 0 ? index : (index + 1) % 3) << c.what;
        EXPECT_EQ(shop.NeedToUpdateDailyOffersUI(), c.rotations > 0) << c.what;
        shop.SetNeedToUpdateDailyOffersUI(false);
    }
}

TEST_F(ShopDailyOffers, ARestartOnALaterDayRotatesOnce) {
    int index = 0;
    {
        auto game = BootAtCampfire4();
        index = game->Model<ShopModel>().SaveData->DailyOffers.Index;
        game->Game().Quit();  // writes the exit time
    }
    // The player comes back two days later.
    auto again = std::make_unique<TestGame>(TestGame::Options{.dataDir = scratch.Path() / "data"});
    // The clock has to move before Start, so that the start sequence already sees the later date.
    // That is why the game is built by hand here and not through TestGame::Boot.
    again->MoveWallClock(2.0 * 24 * 3600);
    again->Start();
    // Runs frames until the start sequence ends, with a cap of 600 so that a start that never
    // finishes can't hang the test.
    for (int i = 0; i < 60 * 10 && !again->StartSequenceFinished(); ++i) again->Frame();
    auto& shop = again->Model<ShopModel>();
    again->Advance(0.5);
    // Two days away still make one step: a saved index of 0 becomes 1, not 2.
    EXPECT_EQ(shop.SaveData->DailyOffers.Index, (index + 1) % 3);
    EXPECT_TRUE(shop.NeedToUpdateDailyOffersUI());
    EXPECT_EQ(shop.GetDailyOffers().size(), 2u);
}

TEST_F(ShopDailyOffers, ASavedDayPastThePoolStartsTheRotationAgain) {
    // Written before the boot, which adds the campfire level to the same data folder. Index 7 lies
    // outside the three-day rotation.
    testsupport::PutSaveDocument(scratch.Path() / "data", "ShopModelSave",
                                 R"({"free":[],"limited":[],"daily":{"ActiveOffers":[],"TimeLeftToNextOffers":0,"Index":7},"purchased":[],"fresh":false})");
    // The text is a pattern: .* skips whatever the log line says between its opening and the
    // corrected value.
    testsupport::ExpectLog(R"(ShopModelSave holds values out of range.*"Index" 7 -> 0)");
    auto game = BootAtCampfire4();
    auto& shop = game->Model<ShopModel>();
    // The index goes back to the start and is not wrapped, which would have given 7 % 3 = 1.
    EXPECT_EQ(shop.SaveData->DailyOffers.Index, 0);
    EXPECT_EQ(Ids(shop.GetDailyOffers()), (std::vector<std::string>{"DAILY_PICKS_1", "DAILY_GEMS_1"}));
}

TEST(ShopModel, AnOfferWithoutAssetDataIsLoggedAndLeftOut) {
    testsupport::ScratchFolder scratch;
    auto offers = ShippedJson("ShopOffers");
    // Added to the full shipped list, so the boot has valid offers beside the bad one and the last
    // check can show that they survive.
    offers.push_back({{"Id", "GHOST_OFFER"}, {"Purchase", {{"Type", "Free"}}}, {"Rewards", nlohmann::json::array()}});
    const auto overlay = Overlay(scratch.Path(), {{"ShopOffers", offers}});
    // Announced before the boot, because the offers are loaded and the message logged during it.
    testsupport::ExpectLog("Offer data not found for offer id: GHOST_OFFER");
    auto game = TestGame::Boot(TestGame::Options{.contentOverlay = overlay});
    auto& shop = game->Model<ShopModel>();
    EXPECT_EQ(shop.GetOfferById("GHOST_OFFER"), nullptr);
    EXPECT_NE(shop.GetOfferById("PICKAXE_PACK_2"), nullptr) << "the others stay";
}

}  // namespace
