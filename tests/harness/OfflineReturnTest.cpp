/*
 * Starts the game three times on one data folder, with the wall clock frozen at a chosen moment
 * each time, and checks what time away pays. The first start sets up two gathering survivors and a
 * refinery, then quits; save documents written by hand then place the exit six hours before the
 * second start. The second start must pay the capped hours, and the third, a day earlier, nothing.
 * State passes between starts only through the folder, while the test's outer variables carry the
 * amounts to compare.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "crafting/eCraftingType.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/platform/FileSystem.h"
#include "engine/time/Clock.h"
#include "engine/platform/TextEncoding.h"
#include "shop/offline/OfflineProgressModel.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "world/resources/ResourcesModel.h"

namespace {

using campfire::eCraftingType;
using campfire::eResourceItem;
using campfire::testing::TestGame;
using namespace std::chrono;

// 10:00 on 5 March 2024. The exit time written by hand below repeats this moment, so the two must
// change together.
const system_clock::time_point kFirstDay = sys_days(year(2024) / 3 / 5) + hours(10);

// Freezes the clock before Start, so start-up already sees the chosen time. It then runs at most
// 720 frames until the start sequence ends. The check is an EXPECT because ASSERT cannot be used
// in a function that returns a value.
std::unique_ptr<TestGame> BootAt(TestGame::Options options, system_clock::time_point at) {
    auto game = std::make_unique<TestGame>(std::move(options));
    game->Game().Runtime().WallClock().Freeze(at);
    game->Start();
    for (int i = 0; i < 60 * 12 && !game->StartSequenceFinished(); ++i) game->Frame();
    EXPECT_TRUE(game->StartSequenceFinished());
    return game;
}

// Gives an empty string when the document cannot be read, so a search in the result fails as an
// ordinary expectation.
std::string OnDisk(const std::filesystem::path& data, const char* name) {
    const auto bytes = engine::platform::FileSystem::ReadWholeFile(testsupport::SaveDocumentPath(data, name));
    return bytes ? engine::platform::TextEncoding::DecodeDocument(*bytes) : "";
}

// A night away, from the prepared save through start-up to the documents on disk; then the
// clock set back a day pays nothing and loses nothing.
TEST(OfflineReturn, SixHoursAwayPayFourHoursAtStartUpAndAClockSetBackPaysNothing) {
    auto scratch = std::filesystem::temp_directory_path() / ("offline_return_" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    TestGame::Options options;
    options.dataDir = scratch;
    options.preparedData = {"SurvivorsUnlocked", TestGame::kTutorialsDone};

    double rate = 0.0, woodBefore = 0.0, planksBefore = 0.0;
    {
        auto game = BootAt(options, kFirstDay);
        campfire::testing::AssignSurvivor(*game, 0, eResourceItem::Wood);
        campfire::testing::AssignSurvivor(*game, 1, eResourceItem::Wood);
        auto& crafting = game->Model<campfire::ResourcesCraftingModel>();
        crafting.UnlockFeature(eCraftingType::Refined);
        ASSERT_TRUE(crafting.SetReceiptToSlot(eCraftingType::Refined, 0, 1));
        game->Model<campfire::ResourcesModel>().AddResource(eResourceItem::Wood, 300);
        // Wood per second from both survivors together; the second start multiplies it by seconds
        // away.
        for (int id : {0, 1}) rate += game->Model<campfire::SurvivorsModel>().GetSurvivor(id)->GetResourceRate(true);
        woodBefore = game->Model<campfire::ResourcesModel>().ResourceAmount(eResourceItem::Wood);
        planksBefore = game->Model<campfire::ResourcesModel>().ResourceAmount(eResourceItem::WoodPlank);
        // Quitting comes before the documents below are written, because the game saves its own
        // exit time on quitting and would replace them.
        game->Game().Quit();
    }
    // Left 6 h before the next start, with the observatory's longest upgrade (2 h) under way.
    testsupport::PutSaveDocument(scratch, "OfflineProgressModelSave",
                                 R"({"lt_ext_dt":"2024-03-05T10:00:00.0000000Z","has_bonus":false,"fresh":false})");
    // 7200 s is shorter than both the 4 h paid and the 6 h away, so level 5 has to reach 6 by
    // either measure.
    testsupport::PutSaveDocument(scratch, "ObservatoryModelSave", R"({"lvl":5,"timer":7200,"fresh":false})");

    double wood = 0.0, planks = 0.0;
    std::string exitOnDisk;
    {
        TestGame::Options second = options;
        second.preparedData.clear();
        auto game = std::make_unique<TestGame>(second);
        // The capture has to sit between construction and Start to count the income lines logged
        // during start-up, which is why BootAt is not used here.
        testsupport::LogCapture log;
        game->Game().Runtime().WallClock().Freeze(kFirstDay + hours(6));
        game->Start();
        for (int i = 0; i < 60 * 12 && !game->StartSequenceFinished(); ++i) game->Frame();
        auto& resources = game->Model<campfire::ResourcesModel>();
        auto& offline = game->Model<campfire::OfflineProgressModel>();
        EXPECT_NEAR(offline.RealOfflineTimeInSeconds(), 6 * 3600.0, 1.0);
        EXPECT_NEAR(offline.OfflineTimeInSeconds(), 4 * 3600.0, 1.0) << "the shipped cap";
        // Adding 0.5 before floor rounds to the nearest whole unit. A rate of 0.1 with a
        // multiplier of 1 would give 0.1 * 14400 = 1440 wood.
        const double income = std::floor(rate * 4 * 3600.0 * offline.GetResourceMultiplier(eResourceItem::Wood) + 0.5);
        planks = resources.ResourceAmount(eResourceItem::WoodPlank);
        EXPECT_GT(planks, planksBefore) << "the refinery ran";
        // The refinery ate some of the wood the survivors brought.
        EXPECT_LT(resources.ResourceAmount(eResourceItem::Wood), woodBefore + income);
        EXPECT_GT(resources.ResourceAmount(eResourceItem::Wood), woodBefore);
        EXPECT_EQ(log.Count(engine::log::Level::Info, "Offline income: resource: "), 2) << "wood, then planks";
        EXPECT_EQ(game->Model<campfire::ObservatoryModel>().Level(), 6) << "the upgrade ended";
        EXPECT_FALSE(game->Model<campfire::ObservatoryModel>().IsUpgradeInProgress());
        wood = resources.ResourceAmount(eResourceItem::Wood);
        game->Game().Quit();
        exitOnDisk = OnDisk(scratch, "OfflineProgressModelSave");
        EXPECT_NE(exitOnDisk.find("2024-03-05T16:00:00"), std::string::npos) << exitOnDisk;
        EXPECT_NE(OnDisk(scratch, "ObservatoryModelSave").find("\"lvl\":6"), std::string::npos);
    }
    {
        TestGame::Options third = options;
        third.preparedData.clear();
        testsupport::ExpectLog("before the saved exit time");
        auto game = std::make_unique<TestGame>(third);
        testsupport::LogCapture log;  // after the game's own log set-up
        // 16:00 on 4 March, 24 h before the exit time that the second start saved.
        game->Game().Runtime().WallClock().Freeze(kFirstDay + hours(6) - hours(24));
        game->Start();
        for (int i = 0; i < 60 * 12 && !game->StartSequenceFinished(); ++i) game->Frame();
        auto& resources = game->Model<campfire::ResourcesModel>();
        EXPECT_EQ(game->Model<campfire::OfflineProgressModel>().RealOfflineTimeInSeconds(), 0.f);
        // A few seconds of play since the start, no hours.
        EXPECT_LT(resources.ResourceAmount(eResourceItem::Wood), wood + 50) << "nothing paid";
        EXPECT_GE(resources.ResourceAmount(eResourceItem::WoodPlank), planks) << "nothing lost";
        EXPECT_EQ(log.Count(engine::log::Level::Info, "Offline income: resource: "), 0);
        EXPECT_EQ(log.Count(engine::log::Level::Warning, "before the saved exit time"), 1);
        game->Game().Quit();
        // Compares the whole document. Were the earlier time saved instead, putting the clock
        // right again would make the same day count as time away.
        EXPECT_EQ(OnDisk(scratch, "OfflineProgressModelSave"), exitOnDisk) << "the later exit time stays";
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace
