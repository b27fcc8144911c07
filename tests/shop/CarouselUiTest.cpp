#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/enums/eStorageItem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/PickaxeModel.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/carousel/ui/CarouselButton.h"
#include "shop/carousel/ui/CarouselPopup.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalAdNetwork.h"
#include "shop/rewarded/LocalRVService.h"
#include "shop/rewarded/RewardedModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/navigation/IPickaxeMode.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

struct CarouselUi : ::testing::Test {
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        game = TestGame::BootOnTheIsland();
        ASSERT_TRUE(carousel().IsUnlocked());
        ASSERT_NE(button(), nullptr);
    }
    RewardedCarouselModel& carousel() { return game->Model<RewardedCarouselModel>(); }
    RewardedModel& rewarded() { return game->Model<RewardedModel>(); }
    CarouselButton* button() { return game->Game().Runtime().Scenes().FindObjectOfType<CarouselButton>(true); }
    CarouselPopup* popup() { return game->Game().Runtime().Scenes().FindObjectOfType<CarouselPopup>(true); }
    bool popupOpen() { return game->Model<WindowsService>().IsWindowOpened<CarouselPopup>(); }
    // The carousel's own tick ends what runs (an offer or a rest) until an offer of this kind opens.
    void Offer(eCarouselBonusType kind) {
        for (int i = 0; i < 4 && carousel().CurrentBonus() != kind; ++i) {
            carousel().cheats_SkipTriggerTime(kind);
            for (int f = 0; f < 12 && carousel().CurrentBonus() != kind; ++f) game->Frame();
        }
        ASSERT_EQ(carousel().CurrentBonus(), kind);
    }
    // No video loaded and none coming.
    void NoVideo() {
        auto& service = dynamic_cast<LocalRVService&>(game->Model<IRVService>());
        service.Network().GetSettings().loadSucceeds = false;
        game->Advance(0.2);
        if (rewarded().IsRewardedReady()) service.ShowRewarded(RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
        game->Advance(0.2);
        ASSERT_FALSE(rewarded().IsRewardedReady());
    }
};

// Hidden at start; an offer slides it in from (250, 0) with a sine ease-out over 0.4 s, with the
// kind's icon and the fill of the time left; the expedition hides it and leaving brings it back;
// a tap opens the popup.
TEST_F(CarouselUi, TheButtonSlidesInDrainsHidesDuringTheExpeditionAndOpensThePopup) {
    CarouselButton& b = *button();
    EXPECT_FALSE(b._canvasGroup->Object().ActiveSelf()) << "nothing before the first offer";
    EXPECT_EQ(b._showTransform->anchoredPosition, CarouselButton::kHiddenPosition);

    Offer(eCarouselBonusType::GatherSpeed);
    EXPECT_TRUE(b._canvasGroup->Object().ActiveSelf());
    EXPECT_EQ(b._bonusIcon->sprite, "Icons/Bonus/gather");
    game->Advance(0.2);
    // The tween took its first step in the offer's frame: 0.2 s and a frame, sin(pi / 2 x t / 0.4) of the way.
    const float t = 0.2f + 1.f / 60.f;
    EXPECT_NEAR(b._showTransform->anchoredPosition.x, 250.f * (1.f - std::sin(1.5707963f * t / 0.4f)), 1.5f);
    game->Advance(0.25);
    EXPECT_EQ(b._showTransform->anchoredPosition, CarouselButton::kShownPosition);
    game->Advance(5.0);
    EXPECT_NEAR(b._timeLeftProgress->fillAmount, carousel().CurrentTimeLeft() / carousel().CurrentTimeTotal(), 0.01f);
    EXPECT_LT(b._timeLeftProgress->fillAmount, 1.f);

    game->Model<IPickaxeMode>().SwitchToPickaxeMode();
    for (int i = 0; i < 600 && !game->Model<PickaxeModel>().IsPickaxeActive(); ++i) game->Frame();
    EXPECT_FALSE(b._showTransform->Object().ActiveSelf()) << "hidden during the expedition";
    game->Model<IPickaxeMode>().SwitchToIdleMode();
    for (int i = 0; i < 600 && game->Model<PickaxeModel>().IsPickaxeActive(); ++i) game->Frame();
    game->Advance(1.0);
    ASSERT_TRUE(b._showTransform->Object().ActiveSelf()) << "back on the island";

    game->TapOn(b._button, 0.6);
    EXPECT_TRUE(popupOpen());
}

// Holding a ticket while no video is loaded: the get button shows the ticket and takes no tap;
// once a video loads it opens, and the tap spends the ticket for the kind shown.
TEST_F(CarouselUi, ATicketWithoutALoadedVideoLeavesTheGetButtonDead) {
    Offer(eCarouselBonusType::GatherSpeed);
    NoVideo();
    auto& wallet = game->Model<StorageModel>();
    wallet.Add(eStorageItem::AdTicket, 1.0);
    game->Advance(0.5);
    game->TapOn(button()->_button, 0.6);
    ASSERT_TRUE(popupOpen());
    CarouselPopup& p = *popup();
    EXPECT_FALSE(p._get->IsInteractable());
    EXPECT_TRUE(p._getVisual->_ticketIcon->Object().ActiveSelf()) << "the ticket look";
    EXPECT_FALSE(p._getVisual->_rvIcon->Object().ActiveSelf());
    game->TapOn(p._get, 0.5);
    EXPECT_TRUE(popupOpen()) << "a dead button";
    EXPECT_EQ(wallet.Count(eStorageItem::AdTicket), 1.0);
    EXPECT_EQ(carousel().BoostedStats().GatherSpeedBonusTime, 0.f);

    dynamic_cast<LocalRVService&>(game->Model<IRVService>()).Network().GetSettings().loadSucceeds = true;
    for (int i = 0; i < 400 && !rewarded().IsRewardedReady(); ++i) game->Frame();
    ASSERT_TRUE(rewarded().IsRewardedReady());
    game->Frame();
    EXPECT_TRUE(p._get->IsInteractable()) << "opened by the video's arrival";
    game->TapOn(p._get, 0.5);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(wallet.Count(eStorageItem::AdTicket), 0.0);
    EXPECT_GT(carousel().BoostedStats().GatherSpeedBonusTime, 0.f);
}

// Each kind's popup: its name, text and banner; gems show "x" and the amount, boosts their time.
TEST_F(CarouselUi, ThePopupShowsTheOfferedKind) {
    struct Case {
        eCarouselBonusType kind;
        const char* header;
        const char* banner;
        bool gems;
        const char* value;
    };
    for (const Case c : {Case{eCarouselBonusType::GatherSpeed, "GATHER BOOST", "Icons/Bonus/banner_gather", false, "05:00"},
                         Case{eCarouselBonusType::MoveSpeed, "SWIFT FEET", "Icons/Bonus/banner_move", false, "05:00"},
                         Case{eCarouselBonusType::HealSpeed, "WARM HEARTS", "Icons/Bonus/banner_heal", false, "05:00"},
                         Case{eCarouselBonusType::HardCurrency, "GEM GIFT", "Icons/Bonus/banner_gems", true, "x15"}}) {
        SCOPED_TRACE(c.header);
        Offer(c.kind);
        game->Advance(0.5);
        game->TapOn(button()->_button, 0.6);
        ASSERT_TRUE(popupOpen());
        CarouselPopup& p = *popup();
        EXPECT_EQ(p.Bonus(), c.kind);
        EXPECT_EQ(p._header->text, c.header);
        EXPECT_EQ(p._banner->sprite, c.banner);
        EXPECT_FALSE(p._description->text.empty());
        EXPECT_EQ(p._rewardsHolder->ActiveSelf(), c.gems);
        EXPECT_EQ(p._timerHolder->ActiveSelf(), !c.gems);
        EXPECT_EQ(c.gems ? p._rewardCount->text : p._time->text, c.value);
        game->TapOn(p._close, 0.6);
        ASSERT_FALSE(popupOpen());
    }
}

// The popup keeps its kind when the offer lapses under it, and taking it still grants that kind.
TEST_F(CarouselUi, AnOfferLapsingUnderTheOpenPopupStillGrantsTheKindShown) {
    Offer(eCarouselBonusType::MoveSpeed);
    game->Model<StorageModel>().Add(eStorageItem::AdTicket, 1.0);
    game->Advance(0.5);
    game->TapOn(button()->_button, 0.6);
    ASSERT_TRUE(popupOpen());
    carousel().cheats_SkipTriggerTime(eCarouselBonusType::Undefined);
    game->Advance(0.2);
    ASSERT_FALSE(carousel().IsAnyAvailableBonus());
    EXPECT_TRUE(popupOpen()) << "a lapse does not close it";
    ASSERT_TRUE(popup()->_get->IsInteractable());
    game->TapOn(popup()->_get, 0.5);
    EXPECT_GT(carousel().BoostedStats().MoveSpeedBonusTime, 0.f);
}

// A kind the asset configuration leaves out: the popup says so in the log and shows no text or
// picture for it, and its offer still works.
TEST(CarouselUiAssets, AKindWithoutAssetsOpensAnEmptyPopup) {
    TestGame::Options options;
    options.contentOverlay = CAMPFIRE_TEST_DATA_DIR "/PartialCarouselAssetsContent";
    testsupport::ExpectLog("CAROUSEL :: no assets for bonus 2");
    auto game = TestGame::BootOnTheIsland(options);
    auto& carousel = game->Model<RewardedCarouselModel>();
    for (int i = 0; i < 4 && carousel.CurrentBonus() != eCarouselBonusType::MoveSpeed; ++i) {
        carousel.cheats_SkipTriggerTime(eCarouselBonusType::MoveSpeed);
        game->Advance(0.2);
    }
    ASSERT_EQ(carousel.CurrentBonus(), eCarouselBonusType::MoveSpeed);
    game->Advance(0.5);
    auto* button = game->Game().Runtime().Scenes().FindObjectOfType<CarouselButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->_bonusIcon->sprite.empty());
    game->TapOn(button->_button, 0.6);
    ASSERT_TRUE(game->Model<WindowsService>().IsWindowOpened<CarouselPopup>());
    auto* popup = game->Game().Runtime().Scenes().FindObjectOfType<CarouselPopup>(true);
    EXPECT_TRUE(popup->_header->text.empty());
    EXPECT_TRUE(popup->_banner->sprite.empty());
    EXPECT_EQ(popup->_time->text, "05:00") << "the bonus record still fills its line";
}

}  // namespace
}  // namespace campfire
