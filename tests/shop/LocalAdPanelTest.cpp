#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalAdPanel.h"
#include "shop/rewarded/LocalRVService.h"
#include "shop/rewarded/RewardedModel.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/TestGame.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CheckInternetAlertRequest.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// A game drawn by a renderer, as the window's is: its videos play on the panel.
struct VideoPanel : ::testing::Test {
    std::unique_ptr<testsupport::LocalHttpServer> page;
    engine::render::NullRenderer renderer;
    std::unique_ptr<TestGame> game;

    void Boot(bool online) {
        TestGame::Options o;
        if (online) {
            page = std::make_unique<testsupport::LocalHttpServer>(200);
            o.probePage = page->Url();
        }
        game = TestGame::BootOnTheIsland(std::move(o));
        game->Game().Runtime().SetRenderer(&renderer);
        RunUntil([&] { return Model().IsRewardedReady(); });
        ASSERT_TRUE(Model().IsRewardedReady());
    }
    void TearDown() override {
        if (game) game->Game().Runtime().SetRenderer(nullptr);
    }
    RewardedModel& Model() { return game->Model<RewardedModel>(); }
    LocalAdPanel& Panel() {
        auto* panel = dynamic_cast<LocalRVService&>(game->Model<IRVService>()).WindowPanel();
        if (!panel) throw std::string("no video panel where a renderer draws");
        return *panel;
    }
    bool PanelShown() { return Panel()._panel->ActiveInHierarchy(); }
    // Frames with a little real time for the loopback page, until `done` or 10 s.
    void RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::size_t Events(const std::string& name) {
        std::size_t n = 0;
        std::ifstream in(game->DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) n += line.find("\"event\":\"" + name + "\"") != std::string::npos;
        return n;
    }
};

// The panel counts five seconds down and waits for the player: closed before the end the video
// was displayed and nothing is granted; closed after it, the revenue ("purchase") and the reward
// were paid. Either way the panel goes and the next video loads.
TEST_F(VideoPanel, AVideoClosedEarlyGrantsNothingAndOneWatchedGrantsItsReward) {
    Boot(true);
    struct Case {
        const char* name;
        double closeAfter;  // seconds of the game's clock, which the countdown's real time follows here
        bool granted;
    };
    for (const Case& c : {Case{"closed early", 1.5, false}, Case{"watched", LocalAdPanel::kVideoSeconds + 0.5, true}}) {
        SCOPED_TRACE(c.name);
        const std::size_t purchases = Events("purchase");
        std::vector<RVDisplayInfo> results;
        Model().TryShowRewarded(eRewardedPlacement::test_cheat_panel, true, [&](RVDisplayInfo info) { results.push_back(info); });
        RunUntil([&] { return Panel().IsPlaying(); });
        ASSERT_TRUE(PanelShown());
        EXPECT_TRUE(Model().IsAdInProgress());
        EXPECT_EQ(Panel()._countdown->text, "5");
        EXPECT_EQ(Panel()._placement->text, "test_cheat_panel");
        game->Advance(c.closeAfter);
        EXPECT_TRUE(results.empty()) << "the video waits for the player";
        EXPECT_EQ(Panel().IsWatched(), c.granted);
        EXPECT_EQ(Panel()._countdown->text, c.granted ? "REWARD GRANTED" : "4");
        game->TapOn(Panel()._closeButton);
        RunUntil([&] { return !results.empty(); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].IsDisplayed);
        EXPECT_EQ(results[0].IsRewardGranted, c.granted);
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(Model().IsAdInProgress());
        EXPECT_EQ(Events("purchase"), purchases + (c.granted ? 1 : 0));
        RunUntil([&] { return Model().IsRewardedReady(); });
        EXPECT_TRUE(Model().IsRewardedReady()) << "the next video loaded";
    }
}

// Offline the panel never opens: the alert shows and nothing is granted.
TEST_F(VideoPanel, WithTheProbeDownThePanelStaysClosedAndTheAlertShows) {
    Boot(false);
    std::vector<RVDisplayInfo> results;
    Model().TryShowRewarded(eRewardedPlacement::test_cheat_panel, true, [&](RVDisplayInfo info) { results.push_back(info); });
    RunUntil([&] { return !results.empty(); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].IsRewardGranted);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Panel().IsPlaying());
    EXPECT_TRUE(game->Model<AlertsModel>().IsOnScreen(typeid(CheckInternetAlertRequest)));
}

}  // namespace
}  // namespace campfire
