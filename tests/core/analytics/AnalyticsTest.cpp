/*
 * Boots whole games against scripted analytics and social clients and checks the events they write
 * to a JSON-lines file, along with the preferences and the model's own save. A static hook sets
 * the clients up from inside the start sequence, before the steps that wait for them. The
 * fixture's data folder outlives a single game, so a test can boot twice, or place files first, to
 * see what carries over from one run to the next. Event order matters in most checks, and the
 * expected lines are compared as exact text.
 */
#include "core/analytics/AnalyticsModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsManager.h"
#include "core/contexts/GameBindings.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/di/Command.h"
#include "engine/platform/LocalAnalyticsService.h"
#include "engine/platform/LocalSocialSdk.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TextEncoding.h"
#include "shop/rewarded/IRVService.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"

namespace campfire {
namespace {

using testing::TestGame;

// Steers the clients' stand-ins before the start steps that use them (it takes the place of
// the debug-console step, which does nothing).
struct ClientScript {
    // Static because the start sequence builds the command from an injector alone, which leaves no
    // other way to hand it a test's function.
    static inline std::function<void(engine::di::Injector&)> apply;
};
class ScriptClientsCommand : public engine::di::Command {
public:
    explicit ScriptClientsCommand(engine::di::Injector& in) : _in(in) {}
    void Execute() override {
        // An empty function means the test has nothing to script, and the clients keep their
        // defaults.
        if (ClientScript::apply) ClientScript::apply(_in);
    }

private:
    engine::di::Injector& _in;
};

struct Analytics : ::testing::Test {
    testsupport::ScratchFolder scratch;
    // Built from the scratch folder, so it has to be declared after it: members are initialised in
    // order of declaration.
    std::filesystem::path data = scratch.Path() / "data";

    // The hook outlives the fixture. Left set, it would script the clients of the next test that
    // boots a game.
    void TearDown() override { ClientScript::apply = nullptr; }

    // Starts a game on the fixture's data folder. A second call within one test therefore finds
    // the preferences and saves of the first game, which is how a later start is told from a first
    // one.
    std::unique_ptr<TestGame> Boot() {
        TestGame::Options o;
        o.dataDir = data;
        o.configure = [](GameBindings& b) { b.StartStep<ScriptClientsCommand>(eGameStartStep::SetupDebugConsole); };
        return TestGame::Boot(std::move(o), 20.0);
    }
    // Reads the file afresh at each call, one event per line, in the order sent. A file that does
    // not exist yet gives an empty list, so tests check the size before they index into the
    // result.
    std::vector<std::string> Events() const {
        std::vector<std::string> lines;
        std::ifstream in(data / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Makes the parent folders first, as the game has not run yet when a test places its files.
    // Binary mode keeps the bytes as given, which the UTF-16 save needs where text mode would
    // rewrite line ends.
    void Put(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

// Lives at namespace scope so that the scripts can use it without a capture.
const std::string kId = "0123456789abcdef0123456789abcdef";

TEST_F(Analytics, TheFirstStartIsReportedOnceAndEveryStartReportsItsLoading) {
    ClientScript::apply = [](engine::di::Injector& in) { in.Get<engine::platform::LocalAnalyticsService>().Scripted().instanceId = kId; };
    {
        // The inner scope ends the first game before its events are read and before a second game
        // opens the same folder.
        auto game = Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
        game->Game().Quit();
    }
    const std::string user = R"(["user_pseudo_id",")" + kId + R"("])";
    // The loading time is whole seconds of real time, so a loaded machine may report more than 0.
    auto first = Events();
    // A first start also starts the first mission.
    ASSERT_EQ(first.size(), 5u) << ::testing::PrintToString(first);
    // The loading time is cut out and bounded by itself, then replaced with 0, so that the five
    // lines can still be compared as exact text.
    std::smatch loading;
    ASSERT_TRUE(std::regex_search(first[4], loading, std::regex(R"(\["load_complete",([0-9]+)\])"))) << first[4];
    EXPECT_LE(std::stoi(loading[1].str()), 20);
    first[4] = std::regex_replace(first[4], std::regex(R"(\["load_complete",[0-9]+\])"), R"(["load_complete",0])");
    EXPECT_EQ(first, (std::vector<std::string>{
                            R"({"client":"analytics","event":"GDPR_complete","params":[)" + user + "]}",
                            R"({"client":"analytics","event":"loading_start","params":[)" + user +
                                R"(,["traffic",""],["first_launch",1],["clientversion","0.1.0"]]})",
                            R"({"client":"social","event":"activate_app","params":[]})",
                            R"({"client":"analytics","event":"mission_start","params":[["mission_requirement","CollectResources"],)"
                            R"(["mission_goal",15.0],["campfire_number",1],)" + user + R"(,["missionsID",0]]})",
                            R"({"client":"analytics","event":"loading_complete","params":[["campfire_number",1],)" + user +
                                R"(,["traffic",""],["missionsID",0],["first_launch",1],["load_complete",0],["clientversion","0.1.0"]]})",
                        }));
    // Clears the first run's events but leaves the preferences beside them, so the second boot is
    // a later start with an event list of its own.
    std::filesystem::remove(data / "analytics.jsonl");
    auto again = Boot();
    const auto events = Events();
    // Two fewer than on the first start, whose list also held GDPR_complete and mission_start.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NE(events[0].find(R"("event":"loading_start")"), std::string::npos);
    EXPECT_NE(events[0].find(R"(["first_launch",0])"), std::string::npos);
    EXPECT_EQ(again->Model<AnalyticsManager>().Preferences().GetInt("FirstStart"), 1);
}

TEST_F(Analytics, ClientsThatNeverAnswerHoldStartUpFiveSecondsAtMost) {
    // Both clients stay silent, so each of the two waits has to end by its own time limit, and
    // both limits must be logged for the test to pass.
    ClientScript::apply = [](engine::di::Injector& in) {
        in.Get<engine::platform::LocalAnalyticsService>().Scripted().answers = false;
        in.Get<engine::platform::LocalSocialSdk>().answers = false;
    };
    auto game = Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    EXPECT_TRUE(game->Logged("ANALYTICS :: the analytics client did not answer within 5 s"));
    EXPECT_TRUE(game->Logged("SOCIAL :: the social SDK did not initialise within 5 s"));
    // No instance id: every user id is the null text.
    const auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events[0].find(R"(["user_pseudo_id",null])"), std::string::npos) << events[0];
}

// Pauses (or resumes) the game in a start step of its own.
template <bool Paused>
class PauseGameCommand : public engine::di::Command {
public:
    // The value to set is a template argument because a start step is registered by type, with no
    // place for constructor arguments.
    explicit PauseGameCommand(engine::di::Injector& in) : _in(in) {}
    void Execute() override { _in.Get<GameSettingsModel>().PauseGame(Paused); }

private:
    engine::di::Injector& _in;
};

// The holds count real time: with the game paused (time scale 0) around each of the two client
// steps, silent clients still let start-up go on after 5 s each. (The preload between them waits
// on game time, so the game runs there; the steps that pause and resume stand in for the
// analytics send and the rewarded-video preparation, which this test does not look at.)
TEST_F(Analytics, SilentClientsUnderAPausedGameStillLetStartUpGoOn) {
    ClientScript::apply = [](engine::di::Injector& in) {
        in.Get<engine::platform::LocalAnalyticsService>().Scripted().answers = false;
        in.Get<engine::platform::LocalSocialSdk>().answers = false;
        // The first pause comes from the script itself, which runs in the debug-console step and
        // so ahead of the wait for the analytics client.
        in.Get<GameSettingsModel>().PauseGame(true);
    };
    TestGame::Options o;
    o.dataDir = data;
    // Together with the pause in the script this gives: paused for the analytics client, running
    // from SendStartAnalytics on, paused again from PrepareRVs for the social SDK, and running
    // once more from InjectDebugConsoleCheats.
    o.configure = [](GameBindings& b) {
        b.StartStep<ScriptClientsCommand>(eGameStartStep::SetupDebugConsole);
        b.StartStep<PauseGameCommand<false>>(eGameStartStep::SendStartAnalytics);
        b.StartStep<PauseGameCommand<true>>(eGameStartStep::PrepareRVs);
        b.StartStep<PauseGameCommand<false>>(eGameStartStep::InjectDebugConsoleCheats);
    };
    auto game = TestGame::Boot(std::move(o), 20.0);
    // If the holds counted game time, they would stand still at time scale 0 and the start
    // sequence could not finish.
    ASSERT_TRUE(game->StartSequenceFinished());
    EXPECT_TRUE(game->Logged("ANALYTICS :: the analytics client did not answer within 5 s"));
    EXPECT_TRUE(game->Logged("SOCIAL :: the social SDK did not initialise within 5 s"));
}

TEST_F(Analytics, AnUnavailableClientIsLoggedAndStartUpGoesOn) {
    ClientScript::apply = [](engine::di::Injector& in) {
        // Here the client does answer, but with a status other than available. That ends the wait
        // at once, so the log must name the status and must not hold the time-limit message as
        // well.
        in.Get<engine::platform::LocalAnalyticsService>().Scripted().dependencyStatus = "UnavailableMissing";
    };
    auto game = Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    EXPECT_TRUE(game->Logged("ANALYTICS :: the analytics client is not available: UnavailableMissing"));
    EXPECT_FALSE(game->Logged("did not answer"));
}

TEST_F(Analytics, GameTimeCarriesOverRunsAndAnOpenVideoIsReportedCanceledOnTheNextStart) {
    // Stands for an earlier run: FirstStart is already 1 and 125 seconds have been played.
    Put(data / "Preferences.json", R"({"game_time": {"float": 125.0}, "FirstStart": {"int": 1}})");
    // The save is UTF-16 with a byte order mark, the encoding the game has to read it in. Its open
    // video is what the start must settle, and campfire 3 shows in the later events that the file
    // was really loaded.
    Put(data / "QV" / "Saves" / "AnalyticsModelSave.jsf",
        engine::platform::TextEncoding::EncodeUtf16LeWithBom(
            R"({"campfire":3,"ads":{"HasAdsInprogress":true,"AdsPlacement":"lucky_wheel"},"fresh":false})"));
    ClientScript::apply = [](engine::di::Injector& in) { in.Get<engine::platform::LocalAnalyticsService>().Scripted().instanceId = kId; };
    auto game = Boot();
    auto& model = game->Model<AnalyticsModel>();
    auto& prefs = game->Model<AnalyticsManager>().Preferences();
    const auto events = Events();
    // The first mission's start may come between the social SDK and the loading's end.
    ASSERT_GE(events.size(), 4u) << ::testing::PrintToString(events);
    // Told as the analytics model starts, which the rewarded model's start (before the social
    // SDK's) brings about.
    EXPECT_EQ(events[1], R"({"client":"analytics","event":"video_ads_watched","params":[["ad_type","rewarded"],)"
                         R"(["placement","lucky_wheel"],["result","canceled"],["user_pseudo_id",")" + kId + R"("]]})");
    EXPECT_NE(events[2].find(R"("client":"social")"), std::string::npos) << events[2];
    // Looked up from the end, since the mission's start may or may not stand before it.
    EXPECT_NE(events.back().find(R"("event":"loading_complete","params":[["campfire_number",3])"), std::string::npos) << events.back();
    // The save follows the change after a short delay, so the game has to run on before the file
    // is read. The open flag is then cleared while the placement keeps its last value.
    game->Advance(0.6);
    EXPECT_EQ(game->SaveOnDisk("AnalyticsModelSave"),
              R"({"campfire":3,"ads":{"HasAdsInprogress":false,"AdsPlacement":"lucky_wheel"},"fresh":false})");

    // The counter went on from 125: the preference holds 130 during the 130th second.
    while (model.GetPlaytime() < 130) game->Frame();
    EXPECT_EQ(prefs.GetFloat("game_time"), 130.0f);
    game->Advance(1.5);
    EXPECT_EQ(prefs.GetFloat("game_time"), 130.0f);  // only whole tens are written while playing
    // Losing focus writes the exact count, whatever second it is. A player who leaves between two
    // tens therefore loses no time.
    game->Game().Focus(false);
    EXPECT_EQ(prefs.GetFloat("game_time"), static_cast<float>(model.GetPlaytime()));
}

TEST_F(Analytics, EveryEventCarriesItsParametersInOrder) {
    ClientScript::apply = [](engine::di::Injector& in) { in.Get<engine::platform::LocalAnalyticsService>().Scripted().instanceId = "u"; };
    auto game = Boot();
    auto& m = game->Model<AnalyticsModel>();
    // Replaces the source of the active mission's id with a fixed one. The mission events below
    // pass an id of 4 themselves; the 7 turns up in loading_complete at the end of the test.
    m.ActiveMissionId = [] { return 7; };
    // The two parameters that many events share, kept apart because their place differs: most
    // events that carry both put the campfire before the user, and some carry the user alone or
    // neither.
    const std::string u = R"(["user_pseudo_id","u"])";
    const std::string c = R"(["campfire_number",1])";
    // The call is stored and made later, while the expected text is built at once. Lines that hold
    // the playtime still match because no frame runs between building the table and sending its
    // last event.
    struct Case {
        std::function<void()> send;
        std::string line;
    };
    // The order of the last entries counts. TrackCampfireUpgrade(2) raises the campfire number, so
    // it has to come after the lines that expect 1. TrackVideoAdsStarted marks a video as open
    // even with the result "cancel", which the save below shows. Amounts and goals are written as
    // 5.0, while levels and ids are written as whole numbers.
    const std::vector<Case> cases = {
        {[&] { m.TrackAdvertisingRevenue("unit", "USD", "net", 0.25, "DE"); },
         R"("purchase","params":[["adUnitIdentifier","unit"],["currency","USD"],["networkName","net"],["value",0.25],["location","DE"]])"},
        {[&] { m.TrackGemsGet(5, eGetGemsPlacement::reward_carousel); },
         R"("gems_get","params":[["amount",5.0],["item_type","reward_carousel"],)" + c + "," + u + "]"},
        {[&] { m.TrackGemsSpend(2, eSpendGemsPlacement::pickaxe_upgrade); },
         R"("gems_spend","params":[["amount",2.0],["item_type","pickaxe_upgrade"],)" + c + "," + u + "]"},
        {[&] { m.TrackPickaxeGet(1, eGetPickaxePlacement::lucky_wheel); },
         R"("pickaxe_get","params":[["amount",1.0],["item_type","lucky_wheel"],)" + c + "," + u + "]"},
        {[&] { m.TrackAdTicketsGet(1, eGetAdTicketsPlacement::shop_offer); },
         R"("ad_tickets_get","params":[["amount",1.0],["item_type","shop_offer"],)" + c + "," + u + "]"},
        {[&] { m.TrackSpeedUpTokensGet(3, "shop_weekly"); },
         R"("speed_up_tokens_get","params":[["amount",3.0],["item_type","shop_weekly"],)" + c + "," + u + "]"},
        {[&] { m.TrackAdTicketSpend(1, "lucky_wheel"); },
         R"("ad_tickets_spend","params":[["amount",1.0],["item_type","lucky_wheel"],)" + c + "," + u + "]"},
        {[&] { m.TrackSpeedUpTokensSpend(1, eSpendSpeedUpTokensPlacement::item_craft_workshop); },
         R"("speed_up_tokens_spend","params":[["amount",1.0],["item_type","item_craft_workshop"],)" + c + "," + u + "]"},
        {[&] { m.TrackPickaxeSpend(1); }, R"("pickaxe_spend","params":[["amount",1.0],)" + c + "," + u + "]"},
        {[&] { m.TrackMissionStart("SellResource", 10, 4); },
         R"("mission_start","params":[["mission_requirement","SellResource"],["mission_goal",10.0],)" + c + "," + u + R"(,["missionsID",4]])"},
        {[&] { m.TrackMissionComplete("SellResource", 10, 4); },
         R"("mission_complete","params":[["mission_requirement","SellResource"],["mission_goal",10.0],["playtime_missions",)" +
             std::to_string(m.GetPlaytime()) + "]," + c + "," + u + R"(,["missionsID",4]])"},
        {[&] { m.TrackCraftUpgradePurchased("Campfire", "cf_2", 10, 2); },
         R"("craftupgrade_purchased","params":[["craft_upgrade_type","Campfire"],["craft_upgrade_id","cf_2"],["benefits",10],["level_craft_upgrade",2],)" +
             c + "," + u + "]"},
        {[&] { m.TrackCraftUpgradeAvailable("Campfire", "cf_3", 5, 3); },
         R"("craftupgrade_available","params":[["craft_upgrade_type","Campfire"],["craft_upgrade_id","cf_3"],["benefits",5],["level_craft_upgrade",3],)" +
             c + "," + u + "]"},
        {[&] { m.TrackRefinerySlotPurchased(2, 1); }, R"("refinery_slot_purchased","params":[["slot_unlock",2],["slot_id",1],)" + u + "]"},
        {[&] { m.TrackWorkshopSlotPurchased(3, 2); }, R"("workshop_slot_purchased","params":[["slot_unlock",3],["slot_id",2],)" + u + "]"},
        {[&] { m.TrackObservatoryLevelUp(2); }, R"("observatory_level_up","params":[["level_up",2],)" + u + "]"},
        {[&] { m.TrackLostTempleLevelUp(3); }, R"("lost_temple_level_up","params":[["level_up",3],)" + u + "]"},
        {[&] { m.TrackPickaxeEnemyComplete(4, 1, 2); },
         R"("pickaxe_enemies_lvl_complete","params":[["level",4],["result",1],["attempt",2],)" + u + "]"},
        {[&] { m.TrackSlimesWaveComplete(5); }, R"("slimes_wave_complete","params":[["wave",5],)" + u + "]"},
        {[&] { m.TrackSurvivorUpgrade("Speed", "Maya", 2, 7); },
         R"("survivor_upgrades","params":[["upgrades_type","Speed"],["survivor_name","Maya"],["rank_id",2],["level_id",7]])"},
        {[&] { m.TrackVideoAdsStarted("rewarded", "lucky_wheel", "cancel", 0); },
         R"("video_ads_started","params":[["ad_type","rewarded"],["placement","lucky_wheel"],["result","cancel"],["connection",0],)" + u + "]"},
        {[&] { m.TrackTutorial(2, 5); }, R"("tutorial","params":[["tutorial_id",2],["step_id",5],)" + u + "]"},
        {[&] { m.TrackCampfireUpgrade(2); },
         R"("campfire_lvl_upgrade","params":[["campfire_number",2],["playtime_campfire",)" + std::to_string(m.GetPlaytime()) + "]," + u + "]"},
    };
    for (const auto& t : cases) {
        // Counting before and after shows that a call sends exactly one event, and ensures that
        // the last line is the one just sent.
        const auto before = Events().size();
        t.send();
        const auto events = Events();
        ASSERT_EQ(events.size(), before + 1) << t.line;
        EXPECT_EQ(events.back(), R"({"client":"analytics","event":)" + t.line + "}");
    }
    // The model writes its own record after the changes it makes.
    game->Advance(0.6);
    // Both changes come from the table: campfire 2 from the upgrade, and the open video at
    // lucky_wheel from the started ad.
    EXPECT_EQ(game->SaveOnDisk("AnalyticsModelSave"),
              R"({"campfire":2,"ads":{"HasAdsInprogress":true,"AdsPlacement":"lucky_wheel"},"fresh":false})");
    // Takes no mission id, so it has to ask ActiveMissionId, and the 7 set above appears.
    m.TrackLoadingComplete();
    EXPECT_NE(Events().back().find(R"(["missionsID",7])"), std::string::npos);
}

// The rewarded-video service's revenue reports reach the analytics as they come, once each.
TEST_F(Analytics, EachRevenueReportOfTheAdServiceIsSentAsAPurchase) {
    auto game = Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    // Asked for before the report is raised: an event reaches those who have subscribed by then,
    // and the model must exist to do so.
    game->Model<AnalyticsModel>();
    game->Model<IRVService>().OnRevenueDisplay().Raise(RVRevenueInfo{"rv_unit", "USD", "local", 0.5, "DE"});
    // The log also holds the events of the start, so purchases are picked out by name and counted.
    // A second subscription would show up here as 2.
    int purchases = 0;
    for (const auto& line : Events())
        if (line.find(R"("event":"purchase")") != std::string::npos) {
            ++purchases;
            EXPECT_NE(line.find(R"(["adUnitIdentifier","rv_unit"],["currency","USD"],["networkName","local"],["value",0.5],["location","DE"])"),
                      std::string::npos)
                << line;
        }
    EXPECT_EQ(purchases, 1);
}

}  // namespace
}  // namespace campfire
