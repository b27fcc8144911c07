#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "base/enums/eStorageItem.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/ScriptedPlayer.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "world/camera/CameraController.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace {

using campfire::eStorageItem;
using campfire::eTutorials;
using campfire::testing::ScriptedPlayer;
using campfire::testing::TestGame;

constexpr double kMinute = 60.0;

// A moment of the pacing table: its time must fall in [from, to].
struct Window {
    const char* moment;
    double ScriptedPlayer::Moments::*at;
    double from, to;
};

const Window kWindows[] = {
    {"first wood in storage", &ScriptedPlayer::Moments::firstWood, 0, 30},
    {"first sale", &ScriptedPlayer::Moments::firstSale, 0, 2 * kMinute},
    {"first campfire upgrade", &ScriptedPlayer::Moments::firstCampfireUpgrade, 5 * kMinute - 75, 5 * kMinute + 75},
    {"second survivor at work", &ScriptedPlayer::Moments::secondSurvivorAtWork, 7 * kMinute - 105, 7 * kMinute + 105},
    {"first night-zone damage", &ScriptedPlayer::Moments::firstNightZoneDamage, 0, 15 * kMinute},
    {"first fight", &ScriptedPlayer::Moments::firstFight, 0, 15 * kMinute},
    {"expedition and gacha open", &ScriptedPlayer::Moments::expeditionOpen, 19 * kMinute, 31 * kMinute},
    {"refinery, slimes and shop met", &ScriptedPlayer::Moments::lateTutorialsDone, 0, 48 * kMinute},
};

std::string Clock(double s) {
    if (s < 0) return "  never";
    char text[32];
    std::snprintf(text, sizeof text, "%3d:%04.1f", static_cast<int>(s / 60), s - 60 * static_cast<int>(s / 60));
    return text;
}

// What a reboot must find as it was left.
struct Kept {
    std::map<eTutorials, bool> tutorials;
    std::map<eStorageItem, double> wallet;
    float power = 0;

    static Kept Of(TestGame& game) {
        Kept k;
        auto& tutorials = game.Model<campfire::TutorialModel>();
        for (int t = 1; t <= static_cast<int>(eTutorials::T11_ShopIntroduction); ++t)
            if (tutorials.HasScript(static_cast<eTutorials>(t)))
                k.tutorials[static_cast<eTutorials>(t)] = tutorials.IsTutorialCompleted(static_cast<eTutorials>(t));
        for (auto item : {eStorageItem::Soft, eStorageItem::Hard, eStorageItem::Pickaxe, eStorageItem::AdTicket, eStorageItem::SpeedUpToken})
            k.wallet[item] = game.Model<campfire::StorageModel>().Peek(item);
        auto& pickaxe = game.Model<campfire::PickaxeModel>();
        k.power = pickaxe.CalculatePowerLevel(pickaxe.CalculateCurrentPlayerStats());
        return k;
    }
};

// A new player from an empty folder, online over a loopback page, consent not given yet: by taps
// alone it confirms consent, watches the cutscene, plays every tutorial the game ships and beats
// the first boss, each moment of the pacing table in its window. A reboot of the folder then finds
// every tutorial done and the gear and wallet as saved.
// About 50 game minutes: ctest runs it as its own entry with a longer limit (tests/CMakeLists.txt).
TEST(PlayThrough, ANewGamePlayedByTapsAloneMeetsThePacingAndBeatsTheFirstBoss) {
    testsupport::LocalHttpServer page{200};
    // The objective's popup is pinned over the map and opens without a show, as its window says.
    testsupport::AllowLog(R"(WINDOWS :: \[MapObjectivesPopup\] has no animation strategy)");
    const auto folder = std::filesystem::temp_directory_path() / ("play-through-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Kept before;
    {
        TestGame game(TestGame::Options::NewPlayer(folder, page.Url()));
        game.Start();
        ScriptedPlayer player(game);
        std::string stalled;
        while (!player.Finished() && player.Now() < 60 * kMinute) {
            player.Play();
            if (!player.Step().empty() && player.Now() - player.StepSince() > 2 * kMinute) {
                stalled = player.Step();
                break;
            }
            if (!player.Faults().empty()) break;
        }
        const auto& met = player.Met();
        std::printf("play-through: moment                          time     window\n");
        for (const auto& w : kWindows)
            std::printf("play-through: %-30s %s   %s .. %s\n", w.moment, Clock(met.*w.at).c_str(), Clock(w.from).c_str(), Clock(w.to).c_str());
        for (const auto& [id, at] : met.tutorialDone) std::printf("play-through: tutorial %-2d done %s\n", static_cast<int>(id), Clock(at).c_str());
        std::printf("play-through: first expedition %s, first boss beaten %s, end %s\n", Clock(met.firstExpedition).c_str(),
                    Clock(met.firstBossBeaten).c_str(), Clock(player.Now()).c_str());
        for (const auto& fault : player.Faults()) ADD_FAILURE() << fault;
        EXPECT_EQ(stalled, "") << "the player waited two minutes on this step (coins "
                               << game.Model<campfire::StorageModel>().Peek(eStorageItem::Soft) << ", wood "
                               << game.Model<campfire::ResourcesModel>().ResourceAmount(campfire::eResourceItem::Wood) << ")";
        for (const auto& w : kWindows) {
            const double at = met.*w.at;
            EXPECT_TRUE(at >= w.from && at <= w.to) << w.moment << " at " << Clock(at) << ", outside " << Clock(w.from) << " .. " << Clock(w.to);
        }
        ASSERT_TRUE(player.Finished()) << "no end within sixty minutes";
        game.Advance(2.0);  // the last saves reach the disk
        before = Kept::Of(game);
    }
    TestGame::Options o;
    o.dataDir = folder;
    o.probePage = page.Url();
    o.tutorialsDone = false;
    auto game = TestGame::Boot(std::move(o));
    ASSERT_TRUE(game->StartSequenceFinished());
    const Kept after = Kept::Of(*game);
    for (const auto& [id, done] : after.tutorials) EXPECT_TRUE(done) << "tutorial " << static_cast<int>(id);
    EXPECT_EQ(after.tutorials, before.tutorials);
    EXPECT_EQ(after.wallet, before.wallet);
    EXPECT_FLOAT_EQ(after.power, before.power) << "the gear as equipped";
    game.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
