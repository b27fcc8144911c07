#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "base/enums/eStorageItem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "engine/core/Runtime.h"
#include "pickaxe/PickaxeModel.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalAdNetwork.h"
#include "shop/rewarded/LocalRVService.h"
#include "shop/rewarded/RewardedModel.h"
#include "shop/ui/ShopOfferReward.h"
#include "shop/vip/VipBonusModel.h"
#include "shop/vip/ui/VIPBonusStepItem.h"
#include "shop/vip/ui/VipBonusButton.h"
#include "shop/vip/ui/VipBonusPopup.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/TestGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/navigation/IPickaxeMode.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

TEST(VipBonusButton, TheFillRunsFrom088DownTo012AndNeverEmpties) {
    struct Case {
        float progress, fill;
    };
    for (const Case c : {Case{1.f, 0.88f}, Case{0.5f, 0.5f}, Case{0.f, 0.12f}, Case{-1.f, 0.12f}, Case{2.f, 0.88f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0.12f},
                         Case{std::numeric_limits<float>::infinity(), 0.88f}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_NEAR(VipBonusButton::FillFor(c.progress), c.fill, 1e-6f);
    }
}

// A game whose internet check asks a loopback page, so videos are shown and granted.
struct VipUi : ::testing::Test {
    std::unique_ptr<testsupport::LocalHttpServer> page;
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        page = std::make_unique<testsupport::LocalHttpServer>(200);
        TestGame::Options o;
        o.probePage = page->Url();
        game = TestGame::BootOnTheIsland(std::move(o));
        RunUntil([&] { return rewarded().IsRewardedReady(); });
        ASSERT_TRUE(rewarded().IsRewardedReady());
        ASSERT_EQ(vip().CurrentState(), eVipBonusState::Cooldown);
    }
    VipBonusModel& vip() { return game->Model<VipBonusModel>(); }
    RewardedModel& rewarded() { return game->Model<RewardedModel>(); }
    VipBonusButton& button() { return *game->Game().Runtime().Scenes().FindObjectOfType<VipBonusButton>(true); }
    VipBonusPopup& popup() { return *game->Game().Runtime().Scenes().FindObjectOfType<VipBonusPopup>(true); }
    bool popupOpen() { return game->Model<WindowsService>().IsWindowOpened<VipBonusPopup>(); }
    void RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The offer opens by the model's own tick and the button slides all the way in.
    void Available() {
        vip().SkipCooldown();
        game->Advance(0.5);
        ASSERT_EQ(vip().CurrentState(), eVipBonusState::Available);
    }
    void OpenPopup() {
        game->TapOn(button().button, 0.6);
        ASSERT_TRUE(popupOpen());
    }
};

// Available: the button slides in to x 0, shows one video's coins and the fill; each granted
// video closes the popup; four of them show four steps, and the bonus line never changes.
TEST_F(VipUi, FourGrantedVideosShowFourSteps) {
    VipBonusButton& b = button();
    EXPECT_EQ(b.canvasGroup->alpha, 0.f) << "invisible until the offer";
    const std::string line = "Watch 5 more ad(s) to get 20 gems";
    for (int video = 0; video < 4; ++video) {
        SCOPED_TRACE(video);
        Available();
        EXPECT_EQ(b.canvasGroup->alpha, 1.f);
        EXPECT_EQ(b.showTransform->anchoredPosition.x, 0.f);
        EXPECT_NEAR(b.fillerImage->fillAmount, VipBonusButton::FillFor(vip().AvailabilityProgress()), 0.02f);
        EXPECT_EQ(b.rewardValue->text.front(), '+');
        OpenPopup();
        VipBonusPopup& p = popup();
        EXPECT_EQ(p.bonusDescriptionText->text, line);
        EXPECT_EQ(p.bonusRewardValue->text, "x20");
        for (int i = 0; i < 5; ++i) EXPECT_EQ(p.stepItems[i]->IsCompleted(), i < video) << "step " << i;
        ASSERT_TRUE(p.getButton->IsInteractable());
        game->TapOn(p.getButton);
        RunUntil([&] { return !popupOpen(); });
        EXPECT_FALSE(popupOpen()) << "a granted video closes it";
        EXPECT_EQ(vip().AdsWatchedCount(), video + 1);
        EXPECT_EQ(vip().CurrentState(), eVipBonusState::Cooldown);
        game->Advance(0.5);
        EXPECT_EQ(b.canvasGroup->alpha, 0.f) << "slid out with the cooldown";
        RunUntil([&] { return rewarded().IsRewardedReady(); });
    }
    Available();
    OpenPopup();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(popup().stepItems[i]->IsCompleted(), i < 4) << "step " << i;
    EXPECT_EQ(popup().bonusDescriptionText->text, line) << "fixed, not counting down";
}

// The line joining two steps runs between their circles: a later step draws over an earlier
// one, so a line reaching into a circle would strike through its number.
TEST_F(VipUi, TheStepLinesRunBetweenTheCirclesNotOverTheirNumbers) {
    Available();
    OpenPopup();
    game->Layout();
    const auto& screen = game->Game().Runtime().UiEvents().Screen();
    const auto bounds = [&](engine::SceneObject& o) {
        engine::UiNode node;
        EXPECT_TRUE(engine::UiWalker::Locate(o, screen, node)) << o.Name();
        return node.toScreen.Bounds(node.rect);
    };
    const auto& steps = popup().stepItems;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto line = bounds(steps[i]->lineImage->Object());
        EXPECT_GT(line.w, 4.f) << "a line to see";
        for (std::size_t j = 0; j < steps.size(); ++j)
            for (engine::SceneObject* circle : {steps[j]->notCompleted, steps[j]->completed}) {
                const auto c = bounds(*circle);
                const float overlap = std::min(line.x + line.w, c.x + c.w) - std::max(line.x, c.x);
                EXPECT_LE(overlap, 0.5f) << "the line into step " << j << "'s circle";
            }
    }
}

// The popup pictures coins and gems as the top bar counts them: a gem drawn as anything but
// the bar's diamond reads as another currency.
TEST_F(VipUi, TheRewardsShowTheTopBarsCurrencyIcons) {
    Available();
    OpenPopup();
    engine::SceneObject* hud = button().Object().Parent() ? button().Object().Parent()->Parent() : nullptr;
    ASSERT_NE(hud, nullptr);
    const auto barIcon = [&](const char* path) {
        engine::SceneObject* icon = hud->Find(path);
        EXPECT_NE(icon, nullptr) << path;
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : std::string("no image at ") + path;
    };
    VipBonusPopup& p = popup();
    EXPECT_EQ(p.reward->rewardImage->sprite, barIcon("Content/TopBar/Coins/Icon"));
    EXPECT_EQ(p.bonusRewardIcon->sprite, barIcon("Content/TopBar/Gems/Icon"));
}

// No video and no ticket: the get button looks inactive and a tap starts nothing; a ticket
// opens it, and spending it pays and closes the popup.
TEST_F(VipUi, WithoutVideoOrTicketTheGetButtonIsDead) {
    auto& service = dynamic_cast<LocalRVService&>(game->Model<IRVService>());
    service.Network().GetSettings().loadSucceeds = false;
    service.ShowRewarded(RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
    RunUntil([&] { return !rewarded().IsRewardedReady(); });
    ASSERT_FALSE(rewarded().IsRewardedReady());
    Available();
    OpenPopup();
    VipBonusPopup& p = popup();
    EXPECT_FALSE(p.getButton->IsInteractable());
    game->TapOn(p.getButton, 0.5);
    EXPECT_TRUE(popupOpen());
    EXPECT_EQ(vip().AdsWatchedCount(), 0);
    EXPECT_FALSE(rewarded().IsAdInProgress()) << "no request started";

    game->Model<StorageModel>().Add(eStorageItem::AdTicket, 1.0);
    game->Frame();
    EXPECT_TRUE(p.getButton->IsInteractable());
    EXPECT_TRUE(p.getButtonVisualRv->_ticketIcon->Object().ActiveSelf());
    game->TapOn(p.getButton, 0.5);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(vip().AdsWatchedCount(), 1);
    EXPECT_EQ(game->Model<StorageModel>().Count(eStorageItem::AdTicket), 0.0);
}

// Entering the expedition hides the button at once; leaving with more than a second of the
// offer left brings it back at once.
TEST_F(VipUi, TheExpeditionHidesTheButtonAtOnce) {
    Available();
    VipBonusButton& b = button();
    ASSERT_EQ(b.canvasGroup->alpha, 1.f);
    game->Model<IPickaxeMode>().SwitchToPickaxeMode();
    for (int i = 0; i < 600 && !game->Model<PickaxeModel>().IsPickaxeActive(); ++i) game->Frame();
    EXPECT_EQ(b.canvasGroup->alpha, 0.f);
    EXPECT_EQ(b.showTransform->anchoredPosition.x, VipBonusButton::kHiddenX);
    game->Model<IPickaxeMode>().SwitchToIdleMode();
    for (int i = 0; i < 600 && game->Model<PickaxeModel>().IsPickaxeActive(); ++i) game->Frame();
    ASSERT_TRUE(vip().CanShowVipBonus());
    EXPECT_EQ(b.canvasGroup->alpha, 1.f);
    EXPECT_EQ(b.showTransform->anchoredPosition.x, 0.f);
}

}  // namespace
}  // namespace campfire
