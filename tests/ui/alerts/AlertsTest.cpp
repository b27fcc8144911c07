/*
 * Sends alert requests to the alerts model and checks what is on screen as frames pass: text,
 * timing, position and scale. The model keeps one alert per request type, so a second request of
 * the same type reaches the alert already there, while other types show beside it. Most tests run
 * on a bare runtime with a short list of templates, one of which does not exist; the last boots
 * the whole game and uses its own list. Time moves in fixed frames, so the waits below fall on
 * known sides of the alerts' durations.
 */
#include <gtest/gtest.h>

#include "core/overlays/UiOverlayNonInteractiveController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/LogCapture.h"
#include "ui/alerts/AlertComponents.h"
#include "ui/alerts/CheckInternetAlert.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/alerts/ResourceAssignAlert.h"
#include "ui/alerts/ResourceUnassignAlert.h"
#include "ui/alerts/SoftCurrencyAlert.h"
#include "ui/alerts/UnlockCraftingAlert.h"
#include "ui/alerts/UpgradeCampfireAlert.h"
#include "ui/alerts/AlertsAssetsConfig.h"
#include "ui/alerts/AlertsModel.h"
#include "tests/harness/TestGame.h"

namespace campfire {
namespace {

// The shipped alert templates spawned under an overlay holder of the reference screen.
struct Alerts : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = CAMPFIRE_CONTENT_DIR, .seed = 1}};
    // Declared after the runtime it refers to, so it is destroyed first.
    std::unique_ptr<AlertsModel> alerts;

    void SetUp() override {
        // The component types have to be known to the runtime before the model is created from the
        // templates that use them.
        engine::UiComponents::Register(rt.Components());
        RegisterAlertComponents(rt.Components());
        auto& canvas = rt.Scenes().CreateObject("Overlay");
        canvas.AddComponent<engine::Canvas>();
        auto& holderObject = rt.Scenes().CreateObject("NonInteractive", &canvas);
        auto& rect = holderObject.AddComponent<engine::RectTransform>();
        // Anchors at both corners with no size of its own make the holder cover the whole overlay,
        // which the position test relies on.
        rect.anchorMin = {0.f, 0.f};
        rect.anchorMax = {1.f, 1.f};
        rect.sizeDelta = {0.f, 0.f};
        auto& holder = holderObject.AddComponent<UiOverlayNonInteractiveController>();
        AlertsAssetsConfig config;
        // The first three give the alert kinds the fixture can show. The last has no template: it
        // is reported and skipped, and each test on this fixture therefore expects the same two
        // log lines.
        config.Alerts = {"Windows/CustomTextAlert", "Windows/UnlockCraftingAlert", "Windows/UpgradeCampfireAlert", "Windows/Missing"};
        alerts = std::make_unique<AlertsModel>(rt, &holder, &config);
    }
    // Rounds to the nearest whole number of frames of 16667 microseconds: 0.5 s gives 30 frames,
    // and 0.02 s gives 1.
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) rt.Tick(16667);
    }
    template <class A>
    A* Alert() {
        // Alerts are looked up by the type of their request, not by their own type. The result is
        // null when the kind has no alert or the alert is of another class.
        return dynamic_cast<A*>(alerts->Find(typeid(typename A::Request)));
    }
    void Text(const std::string& text, float duration = 1.5f, float uv = 0.5f) {
        auto r = std::make_shared<CustomTextAlertRequest>();
        r->Text = text;
        r->Duration = duration;
        r->PositionUV = uv;
        alerts->RequestAlert(r);
    }
    std::size_t LiveCustomAlerts() { return rt.Scenes().FindObjectsOfType<CustomTextAlert>(false).size(); }
    bool On() { return alerts->IsOnScreen(typeid(CustomTextAlertRequest)); }
};

TEST_F(Alerts, RequestsOfOneKindRefreshOneAlertThatStaysItsDurationAfterTheLast) {
    testsupport::ExpectLog(R"(ASSETS :: template "Windows/Missing" was not found)");
    testsupport::ExpectLog(R"(ALERTS :: the alert template \[Windows/Missing\] is missing)");
    Text("one");
    Seconds(0.5);
    Text("two");
    Seconds(0.5);
    Text("Craft Refinery to Unlock");
    EXPECT_EQ(LiveCustomAlerts(), 1u);
    auto* alert = Alert<CustomTextAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->_textLabel->text, "CRAFT REFINERY TO UNLOCK");
    // The last request came at 1.0 s and restarted the 1.5 s, so the alert is due to leave at 2.5
    // s. At 2.4 s it is still fully shown; at 2.9 s the hide is over too and its object is
    // inactive.
    Seconds(1.4);
    EXPECT_TRUE(On());
    EXPECT_FALSE(alert->IsHiding());
    Seconds(0.5);
    EXPECT_FALSE(On());
    EXPECT_FALSE(alert->Object().ActiveSelf());
}

TEST_F(Alerts, TheRestartedTimerKeepsTheFirstRequestsDuration) {
    testsupport::ExpectLog(R"(ASSETS :: template "Windows/Missing" was not found)");
    testsupport::ExpectLog(R"(ALERTS :: the alert template \[Windows/Missing\] is missing)");
    Text("first", 1.5f);
    Seconds(0.5);
    Text("second", 5.f);
    // Were the second request's 5 s in use, the alert would stay until 5.5 s and still be on
    // screen here, at 2.5 s.
    Seconds(2.0);  // 0.5 + 1.5 and the hide
    EXPECT_FALSE(On());
}

TEST_F(Alerts, ARequestWhileHidingOnlyChangesTheText) {
    testsupport::ExpectLog(R"(ASSETS :: template "Windows/Missing" was not found)");
    testsupport::ExpectLog(R"(ALERTS :: the alert template \[Windows/Missing\] is missing)");
    Text("first");
    // Past the 1.5 s of display but before the hide has ended, which the assertion below confirms.
    Seconds(1.75);
    auto* alert = Alert<CustomTextAlert>();
    ASSERT_TRUE(alert->IsHiding());
    const float y = alert->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    Text("late");
    EXPECT_EQ(alert->_textLabel->text, "LATE");
    // The late request must not lift the alert back to its shown position; its height may stay or
    // go on falling.
    EXPECT_LE(alert->GetComponent<engine::RectTransform>()->anchoredPosition.y, y);
    // At 2.05 s the alert is gone. A restarted timer would have kept it until at least 3.25 s.
    Seconds(0.3);
    EXPECT_FALSE(On());
    Seconds(1.0);
    EXPECT_FALSE(alert->Object().ActiveSelf());
}

TEST_F(Alerts, APunchCompletesTheAppearingScale) {
    testsupport::ExpectLog(R"(ASSETS :: template "Windows/Missing" was not found)");
    testsupport::ExpectLog(R"(ALERTS :: the alert template \[Windows/Missing\] is missing)");
    Text("one");
    // Three frames in, the alert is still growing when the second request punches its scale. The
    // punch has to finish that growth first, or the scale would settle below 1.
    Seconds(0.05);
    Text("two");
    auto* alert = Alert<CustomTextAlert>();
    Seconds(0.15);  // the punch of 0.1 s is over; the scale is whole again
    EXPECT_NEAR(alert->_holder->GetTransform().LocalScale().x, 1.f, 1e-3);
}

TEST_F(Alerts, PositionsClampToTheOverlaysEdges) {
    testsupport::ExpectLog(R"(ASSETS :: template "Windows/Missing" was not found)");
    testsupport::ExpectLog(R"(ALERTS :: the alert template \[Windows/Missing\] is missing)");
    struct Case {
        float uv;
        float y;  // from the top, on the 960-high reference screen
    };
    // The expected height is 960 times one minus the position, with the position held between 0
    // and 1: 0.25 gives 720, while 1.2 counts as 1 and gives 0.
    for (const Case c : {Case{0.5f, 480.f}, Case{1.f, 0.f}, Case{1.2f, 0.f}, Case{0.f, 960.f}, Case{-1.f, 960.f}, Case{0.25f, 720.f}}) {
        Text("x", 1.5f, c.uv);
        Seconds(0.02);
        const auto* rect = Alert<CustomTextAlert>()->GetComponent<engine::RectTransform>();
        const auto r = rect->WorldRect();
        EXPECT_FLOAT_EQ(r.y + r.h * 0.5f, c.y) << "uv " << c.uv;
        // Placed through its offset only: the template's middle anchors stay as authored.
        EXPECT_EQ(rect->anchorMin, glm::vec2(0.5f, 0.5f)) << "uv " << c.uv;
        EXPECT_EQ(rect->anchorMax, glm::vec2(0.5f, 0.5f)) << "uv " << c.uv;
        // Longer than the 1.5 s display and the hide together, so the next case meets an alert
        // that has left the screen.
        Seconds(2.0);
    }
}

TEST_F(Alerts, KindsShowSideBySideWithTheirTexts) {
    testsupport::ExpectLog(R"(ASSETS :: template "Windows/Missing" was not found)");
    testsupport::ExpectLog(R"(ALERTS :: the alert template \[Windows/Missing\] is missing)");
    Text("hello");
    auto crafting = std::make_shared<UnlockCraftingAlertRequest>();
    crafting->CraftingType = UnlockCraftingAlertRequest::kItems;
    alerts->RequestAlert(crafting);
    auto campfire = std::make_shared<UpgradeCampfireAlertRequest>();
    campfire->CampfireLevel = 3;
    alerts->RequestAlert(campfire);
    EXPECT_EQ(alerts->OnScreenCount(), 3u);
    EXPECT_EQ(Alert<UnlockCraftingAlert>()->_alertText->text, "WORKSHOP MUST BE CRAFTED FIRST");
    EXPECT_EQ(Alert<UpgradeCampfireAlert>()->_levelLabel->text, "LVL 3");
    EXPECT_EQ(UnlockCraftingAlert::TextFor(UnlockCraftingAlertRequest::kRefined), "REFINERY MUST BE CRAFTED FIRST");
    // A type without a text of its own falls back to the general word.
    EXPECT_EQ(UnlockCraftingAlert::TextFor(7), "FEATURE MUST BE CRAFTED FIRST");
}

TEST_F(Alerts, AKindWithoutATemplateIsIgnoredWithALogLine) {
    testsupport::ExpectLog(R"(ASSETS :: template "Windows/Missing" was not found)");
    testsupport::ExpectLog(R"(ALERTS :: the alert template \[Windows/Missing\] is missing)");
    testsupport::LogCapture log;
    // This kind is not in the fixture's list, so the request finds no alert. It must leave one
    // warning and nothing on screen.
    alerts->RequestAlert(std::make_shared<CheckInternetAlertRequest>());
    Seconds(0.1);
    EXPECT_EQ(alerts->OnScreenCount(), 0u);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "no template for the alert"), 1);
}

}  // namespace
}  // namespace campfire

namespace campfire {
namespace {

TEST(AlertsInTheGame, TheModelSpawnsTheShippedAlertsUnderTheOverlay) {
    auto game = testing::TestGame::Boot();
    auto& alerts = game->Model<AlertsModel>();
    // Looked up before any request is made, so the alerts must exist from the boot on rather than
    // be created on first use.
    for (const std::type_index kind : {std::type_index(typeid(SoftCurrencyAlertRequest)), std::type_index(typeid(CheckInternetAlertRequest)),
                                       std::type_index(typeid(ResourceAssignAlertRequest)), std::type_index(typeid(ResourceUnassignAlertRequest))})
        EXPECT_NE(alerts.Find(kind), nullptr) << kind.name();
    auto request = std::make_shared<ResourceAssignAlertRequest>();
    // The two amounts must still differ once turned into text, so a display that rounds both to
    // the same string would fail.
    request->OldValue = 1500;
    request->CurrentValue = 2500;
    alerts.RequestAlert(request);
    auto* alert = dynamic_cast<ResourceAssignAlert*>(alerts.Find(typeid(ResourceAssignAlertRequest)));
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alerts.IsOnScreen(typeid(ResourceAssignAlertRequest)));
    EXPECT_FALSE(alert->prevValueText->text.empty());
    EXPECT_NE(alert->prevValueText->text, alert->nextValueText->text);
    game->Advance(2.5);
    EXPECT_FALSE(alerts.IsOnScreen(typeid(ResourceAssignAlertRequest)));
}

}  // namespace
}  // namespace campfire
