/*
 * Drives the survivor upgrade popup and window in a booted game and checks what they draw, what
 * they let the player buy and how the window treats the camera. Tests on the fixture first call
 * Prepare, which fills the configuration and saves in setup and boots from them; game is null
 * until then, so whatever must affect the launch is set beforehand. Popup and Window send a
 * request and hand back the view found in the scene, and Line picks one ability line out of
 * either. The tests then tap controls or change the models, and read the resulting labels and
 * progress.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/eCarouselBonusType.h"
#include "core/debug/DebugConsole.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "survivors/ui/SkillProgressItem.h"
#include "survivors/ui/SurvivorAbilityItem.h"
#include "survivors/ui/SurvivorStatsPanel.h"
#include "survivors/ui/SurvivorUpgradePopup.h"
#include "survivors/ui/SurvivorUpgradeWindow.h"
#include "tests/support/LogWatch.h"
#include "tests/survivors/ui/SurvivorWindowsGame.h"
#include "ui/buttons/ButtonHoldClickStrategy.h"
#include "ui/buttons/ButtonSingleClickStrategy.h"
#include "ui/buttons/UIButtonComponent.h"
#include "tests/harness/TutorialScriptTable.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowsService.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitsModel.h"
#include "units/debug/UnitsDebugSpawn.h"
#include "units/resources/UnitResources.h"
#include "world/camera/CameraController.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using namespace survivors_testing;

// Replaces the nth match, counted from 0, in its own copy of the text. Each later search starts
// one character past the previous match. A missing match throws, so a change in the generated JSON
// stops the test instead of letting it run on unedited configuration.
std::string ReplaceNth(std::string text, const std::string& from, const std::string& to, int nth) {
    std::size_t at = 0;
    for (int i = 0; i <= nth; ++i) {
        at = text.find(from, i ? at + 1 : 0);
        if (at == std::string::npos) throw std::runtime_error("no " + from);
    }
    return text.replace(at, from.size(), to);
}

// Survivor 0 needs 120 experience a level, survivor 1 150 and survivor 2 none at all; every
// processing time is 4 s and every capacity 12; survivor 0's abilities are at level 2 (as a new
// game starts it), so its next level costs 80; the player holds 100 coins; survivor 1's
// abilities are at their last level.
struct UpgradeGame : ::testing::Test, SurvivorWindowsGame {
    // Must run before game or S is used, as Boot creates the game. Each test calls it itself
    // because the campfire level and tutorial state differ. The tutorial text is the inside of a
    // JSON object without its braces.
    void Prepare(int campfireLevel, const char* tutorial = R"("active":2,"fin":[{"TutorialType":1},{"TutorialType":2}])") {
        const std::string level = R"("ExperienceFormula":{"FormulaType":1,"A":100})";
        std::string list = SurvivorsList({1, 1, 1});
        // All the edits use nth 0: an edited formula no longer matches, so the next search lands
        // on the next survivor's. From 100, 100, 100 the passes give 120, 100, 100, then 120, 150,
        // 100, then 120, 150, 0.
        list = ReplaceNth(list, level, R"("ExperienceFormula":{"FormulaType":1,"A":120})", 0);
        list = ReplaceNth(list, level, R"("ExperienceFormula":{"FormulaType":1,"A":150})", 0);
        list = ReplaceNth(list, level, R"("ExperienceFormula":{"FormulaType":1,"A":0})", 0);
        for (int i = 0; i < 3; ++i) {
            list = ReplaceNth(list, R"("ProcessingTime","MaxLevel":20,"ValueFormula":{"FormulaType":1,"A":1.000000})",
                              R"("ProcessingTime","MaxLevel":20,"ValueFormula":{"FormulaType":1,"A":4})", 0);
            list = ReplaceNth(list, R"("ResourceCapacity","MaxLevel":20,"ValueFormula":{"FormulaType":1,"A":5.000000})",
                              R"("ResourceCapacity","MaxLevel":20,"ValueFormula":{"FormulaType":1,"A":12})", 0);
        }
        setup.content["Json/SurvivorsList.json"] = list;
        std::string s0 = SurvivorRecord(0, true, 4, 2), s1 = SurvivorRecord(1, true, 2, 20, 1);
        // 21 is the length of the searched text, from its opening quote to the 0. If a record
        // lacked that text, find would return npos and replace would throw std::out_of_range. 30
        // of 120 starts survivor 0's bar at 0.25, and 140 of 150 leaves survivor 1 ten short of a
        // level.
        s0.replace(s0.find(R"("CurrentExperience":0)"), 21, R"("CurrentExperience":30)");
        s1.replace(s1.find(R"("CurrentExperience":0)"), 21, R"("CurrentExperience":140)");
        setup.saves["SurvivorsModelSave"] = SurvivorsSave({s0, s1, SurvivorRecord(2, true, 1, 1)});
        // The one inner list assigns survivor 1 to wood and unlocks it; the other four resources
        // stay locked with nobody assigned.
        setup.saves["ResourcesModelSave"] = ResourcesSave({{1}});
        setup.saves["StorageModelSave"] = R"({"stor":{"1":100},"fresh":false})";
        setup.saves["MapFacilitiesModelSave"] = R"({"facilities":[{"type":1,"lvl":)" + std::to_string(campfireLevel) + R"(}],"fresh":false})";
        setup.saves["TutorialModelSave"] = std::string("{") + tutorial + R"(,"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
        Boot();
    }
    // A negative id makes a request that names no survivor. Find throws when no popup is in the
    // scene, so a failed opening ends the test here.
    SurvivorUpgradePopup& Popup(int id) {
        auto request = std::make_shared<SurvivorUpgradePopupRequest>();
        request->Survivor = id < 0 ? nullptr : S(id);
        EXPECT_TRUE(game->OpenWindow(request, 0.6));
        return Find<SurvivorUpgradePopup>();
    }
    SurvivorUpgradeWindow& Window(int id, Unit* unit) {
        auto request = std::make_shared<SurvivorUpgradeWindowRequest>();
        request->Survivor = id < 0 ? nullptr : S(id);
        request->Unit = unit;
        EXPECT_TRUE(game->OpenWindow(request, 0.6));
        return Find<SurvivorUpgradeWindow>();
    }
    // Survivor 0's own unit on the map; a figure of the debug spawner stands in when none spawned.
    Unit* UnitOfSurvivor0() {
        if (Unit* unit = game->Model<UnitsModel>().GetUnitBySurvivorID(0)) return unit;
        // A refused command gives null, so callers assert on the result before using it.
        if (!game->Model<DebugConsole>().Run("spawn_wanderers 1")) return nullptr;
        Unit* unit = game->Model<UnitsDebugSpawn>().Wanderers().at(0);
        // The debug figure needs both the survivor type and config id 0 to pass for survivor 0's
        // unit.
        unit->UnitType = eUnitType::Survivor;
        unit->ConfigID = 0;
        return unit;
    }
    template <class W>
    SurvivorAbilityItem& Line(W& w, eSurvivorAbility type) {
        // Both views have abilityItems, so one template serves them. Throwing when no line has the
        // type means callers need no null check.
        for (auto* line : w.abilityItems)
            if (line->AbilityType() == type) return *line;
        throw std::runtime_error("no line");
    }
    void Close() {
        game->Model<WindowsService>().CloseAllWindows(true);
        game->Advance(0.5);
    }
    float Bar(const SurvivorStatsPanel& p) { return p.progressBar->Progress(); }
    float Light(const SurvivorStatsPanel& p) { return p.sliderEffectTransform->anchoredPosition.x; }
};

TEST_F(UpgradeGame, TheStatsPanelDrawsRankAndExperienceAndAnimatesGainsAndLevelUps) {
    Prepare(3);
    auto& panel = *Popup(0).statsPanel;
    EXPECT_EQ(Text(panel.survivorName), "S0");
    EXPECT_EQ(panel.survivorImage->sprite, "Portrait_0");
    EXPECT_EQ(Text(panel.survivorLevel), "4");
    EXPECT_EQ(Text(panel.nextLevelText), "RANK 5");
    EXPECT_FLOAT_EQ(Bar(panel), 0.25f);
    EXPECT_FLOAT_EQ(Light(panel), 0.25f * panel.sliderEffectMaxX);
    EXPECT_EQ(panel.resourceImage->sprite, panel.unassignedIcon) << "survivor 0 is idle";
    // The expected texts come from the model through Format, so this checks that the current and
    // next values reach the right labels, not the numbers themselves.
    EXPECT_EQ(Text(panel.healthProgress->currentText), SkillProgressItem::Format(S(0)->GetHealthSkillValue(0, true), true, 2, false));
    EXPECT_EQ(Text(panel.healthProgress->nextText), SkillProgressItem::Format(S(0)->GetHealthSkillValue(1, true), true, 2, false));

    // Experience without a level-up: bar and light move over 0.15 s.
    S(0)->AddExperience(30);
    // One frame is shorter than the move, so the bar must lie strictly between 30 / 120 and 60 /
    // 120. A bar that jumped straight to 0.5 would fail.
    game->Frame();
    EXPECT_GT(Bar(panel), 0.25f);
    EXPECT_LT(Bar(panel), 0.5f);
    game->Advance(0.2);
    EXPECT_FLOAT_EQ(Bar(panel), 0.5f);
    EXPECT_FLOAT_EQ(Light(panel), 0.5f * panel.sliderEffectMaxX);
    Close();

    // Survivor 1 levels up with 10 of 150 left over: the bar runs to the end, then refills.
    auto& next = *Popup(1).statsPanel;
    EXPECT_EQ(Text(next.survivorLevel), "2");
    EXPECT_EQ(next.resourceImage->sprite, "Icon_Wood");
    // 140 + 20 = 160 passes the threshold of 150 and leaves 10 at level 3. The texts are read
    // before any time passes, so they must change at once while the bar still moves.
    S(1)->AddExperience(20);
    ASSERT_EQ(S(1)->Level(), 3);
    EXPECT_EQ(Text(next.survivorLevel), "3");
    EXPECT_EQ(Text(next.nextLevelText), "RANK 4");
    // The bar is still on its first run here, from 140 / 150 up to full; one that dropped straight
    // to the new value would fail. After 0.5 s in all it must rest at 10 / 150 = 1 / 15.
    game->Advance(0.1);
    EXPECT_GT(Bar(next), 140.f / 150.f);
    EXPECT_NE(next.survivorLevelHolder->GetTransform().LocalScale().x, 1.f) << "the level frame punches";
    game->Advance(0.4);
    EXPECT_NEAR(Bar(next), 1.f / 15.f, 1e-5);
    EXPECT_NEAR(Light(next), next.sliderEffectMaxX / 15.f, 1e-3);
    Close();

    // No next threshold at all reads full, never a division by zero.
    testsupport::AllowLog("SURVIVORS ::");
    auto& last = *Popup(2).statsPanel;
    EXPECT_FLOAT_EQ(Bar(last), 1.f);
    EXPECT_FLOAT_EQ(Light(last), last.sliderEffectMaxX);
}

TEST_F(UpgradeGame, AbilityLinesFormatTheirValuesAndBuyOnlyWhatIsAffordable) {
    Prepare(2);
    auto& popup = Popup(0);
    auto& time = Line(popup, eSurvivorAbility::ProcessingTime);
    EXPECT_FALSE(time.IsUnlocked()) << "campfire level 2";
    EXPECT_FALSE(time.baseContainer->ActiveSelf());
    EXPECT_TRUE(time.lockedContainer->ActiveSelf());
    auto& capacity = Line(popup, eSurvivorAbility::ResourceCapacity);
    EXPECT_EQ(Text(capacity.abilityName), "CAPACITY");
    EXPECT_EQ(Text(capacity.abilityLevel), "LVL 2");
    EXPECT_EQ(Text(capacity.abilityValueProgress->currentText), "12");
    EXPECT_EQ(Text(capacity.upgradePriceText), "80");
    EXPECT_TRUE(capacity.CanUpgradeAbility());

    // Coins spent elsewhere grey an affordable button at once, and coins earned light it again.
    auto& wallet = game->Model<StorageModel>();
    auto& gathering = Line(popup, eSurvivorAbility::ResourceGathering);
    EXPECT_TRUE(gathering.CanUpgradeAbility());
    // 100 - 30 = 70 is short of the 80 asked, and adding 30 back covers it again. The popup is not
    // reopened, so the line has to react to the wallet's change itself.
    wallet.Take(eStorageItem::Soft, 30);
    EXPECT_FALSE(gathering.CanUpgradeAbility());
    wallet.Add(eStorageItem::Soft, 30);
    EXPECT_TRUE(gathering.CanUpgradeAbility());

    // Bought through the button: 100 - 80 leaves 20, short of the next 160.
    TapOn(capacity.button, 0.3);
    // These references were taken before the purchase, so the lines must be redrawn in place;
    // replacing the line objects would leave the references dangling. Both lines draw on one
    // wallet, so buying one ability greys the other too.
    EXPECT_EQ(S(0)->GetAbilityLevel(eSurvivorAbility::ResourceCapacity), 3);
    EXPECT_EQ(Text(capacity.abilityLevel), "LVL 3");
    EXPECT_EQ(Text(capacity.upgradePriceText), "160");
    EXPECT_DOUBLE_EQ(wallet.Count(eStorageItem::Soft), 20);
    EXPECT_FALSE(capacity.CanUpgradeAbility());
    EXPECT_FALSE(gathering.CanUpgradeAbility());
    TapOn(capacity.button, 0.3);
    EXPECT_EQ(S(0)->GetAbilityLevel(eSurvivorAbility::ResourceCapacity), 3) << "never bought while short";
    Close();

    // A maxed line reads MAX with its value alone and no price.
    auto& maxed = Line(Popup(1), eSurvivorAbility::ResourceCapacity);
    EXPECT_EQ(Text(maxed.abilityLevel), "MAX");
    EXPECT_FALSE(maxed.abilityValueProgress->nextText->Object().ActiveSelf());
    EXPECT_FALSE(maxed.priceGroup->ActiveSelf());
    EXPECT_TRUE(maxed.maxText->ActiveSelf());
    EXPECT_FALSE(maxed.CanUpgradeAbility());
    Close();

    // The campfire at level 3 opens the processing time, read in seconds.
    auto& facilities = game->Model<MapFacilitiesModel>();
    // The upgrade happens with no popup open, so the next opening has to read the campfire level
    // afresh and not keep the locked state shown earlier.
    facilities.UpgradeFacility(eFacilityType::CampFire);
    ASSERT_EQ(facilities.CampfireLevel(), 3);
    auto& opened = Line(Popup(0), eSurvivorAbility::ProcessingTime);
    EXPECT_TRUE(opened.IsUnlocked());
    EXPECT_TRUE(opened.baseContainer->ActiveSelf());
    EXPECT_EQ(Text(opened.abilityValueProgress->currentText), "4s");
}

TEST(SkillProgressItem, TimesReadWithTheirSecondsAndAmountsInTheIdleFormat) {
    struct Case {
        double value;
        bool shortFormat;
        bool time;
        const char* shown;
    };
    // The precision passed is 2 throughout: 1234 / 1000 = 1.234 reads 1.23K, while 2.0 drops its
    // empty decimals and reads 2s.
    for (const Case c : {Case{2.5, false, true, "2.5s"}, Case{2.0, false, true, "2s"}, Case{12, true, false, "12"},
                         Case{1234, true, false, "1.23K"}})
        EXPECT_EQ(SkillProgressItem::Format(c.value, c.shortFormat, 2, c.time), c.shown) << c.value;
}

// The window opened from the map on survivor 0's unit.
TEST_F(UpgradeGame, TheWindowFollowsTheUnitBrowsesByIdAndReturnsTheCamera) {
    // Has to be set before Prepare boots the game. The save lists tutorial 1 alone as finished, so
    // the sales tutorial is running when the window opens.
    setup.tutorialScripts = testing::HeldTutorials({eTutorials::T2_ResourceSales});  // restarted at the launch
    Prepare(3, R"("active":2,"fin":[{"TutorialType":1}])");
    game->Advance(0.5);
    Unit* unit = UnitOfSurvivor0();
    ASSERT_NE(unit, nullptr);
    auto& camera = game->Model<CameraController>();
    const glm::vec3 before = camera.GetCameraLookPoint();

    auto& window = Window(0, unit);
    EXPECT_TRUE(camera.IsFollowing());
    EXPECT_TRUE(window.leftButton->Object().ActiveSelf());
    EXPECT_TRUE(window.rightButton->Object().ActiveSelf());

    // During the sales tutorial the gathering line buys once per tap and carries its marker.
    auto& gathering = Line(window, eSurvivorAbility::ResourceGathering);
    // dynamic_cast gives null both for another strategy type and for no strategy, so either fails
    // here.
    EXPECT_NE(dynamic_cast<ButtonSingleClickStrategy*>(gathering.button->Strategy()), nullptr);
    auto* marker = gathering.tutorialRoot->GetComponent<TutorialMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->_marker, "SurvivorsAbilityItem");

    // Processing time of 4 s while hurried, without a carousel bonus: 3 s.
    auto& time = Line(window, eSurvivorAbility::ProcessingTime);
    EXPECT_EQ(Text(time.abilityValueProgress->currentText), "4s");
    // The status is set before the event is raised, so a listener that reads it during Raise sees
    // the new value; the other order could redraw the old 4s.
    unit->Controllers().Resources->SetSpeedUpStatus(true);
    unit->Controllers().Resources->OnSpeedUpCollection.Raise();
    EXPECT_EQ(Text(time.abilityValueProgress->currentText), "3s");
    unit->Controllers().Resources->SetSpeedUpStatus(false);

    // Right from the highest id wraps to the lowest; survivor 2 has no unit: the camera stays.
    TapOn(window.rightButton, 0.6);
    EXPECT_EQ(window.ShownSurvivor(), S(1));
    TapOn(window.rightButton, 0.6);
    EXPECT_EQ(window.ShownSurvivor(), S(2));
    EXPECT_EQ(Text(Line(window, eSurvivorAbility::ProcessingTime).abilityValueProgress->currentText), "4s")
        << "the formula's time without a unit";
    TapOn(window.rightButton, 0.6);
    EXPECT_EQ(window.ShownSurvivor(), S(0));
    TapOn(window.leftButton, 0.6);
    EXPECT_EQ(window.ShownSurvivor(), S(2));

    // The window closes while showing survivor 2, who has no unit, so the camera's return cannot
    // depend on the unit of the survivor last shown. Only x and z are compared, within 0.05.
    TapOn(window.closeButton, 1.0);
    EXPECT_FALSE(camera.IsFollowing());
    const glm::vec3 after = camera.GetCameraLookPoint();
    EXPECT_NEAR(after.x, before.x, 0.05f);
    EXPECT_NEAR(after.z, before.z, 0.05f);
}

// A carousel boost replaces the hurry in the shown processing time: the open window shows the
// new time the moment the boost starts, and the old one the moment it ends.
TEST_F(UpgradeGame, AnOpenWindowShowsTheTimeAgainWhenACarouselBoostStartsOrEnds) {
    Prepare(3);
    game->Advance(0.5);
    Unit* unit = UnitOfSurvivor0();
    ASSERT_NE(unit, nullptr);
    auto& window = Window(0, unit);
    auto& time = Line(window, eSurvivorAbility::ProcessingTime);
    unit->Controllers().Resources->SetSpeedUpStatus(true);
    unit->Controllers().Resources->OnSpeedUpCollection.Raise();
    ASSERT_EQ(Text(time.abilityValueProgress->currentText), "3s");

    auto& carousel = game->Model<RewardedCarouselModel>();
    // No time passes between starting the boost and reading the text, so the redraw has to come
    // from the start itself. The text is compared with 3s and 4s and not with a fixed number, so
    // the bonus can be retuned as long as its result differs from both.
    carousel.ActivateBonus(eCarouselBonusType::GatherSpeed);
    ASSERT_GT(carousel.BoostedStats().GatherSpeedBonusTime, 0.f);
    ASSERT_GT(carousel.BoostedStats().GatherSpeedMultiplier, 1.f);
    const std::string boosted = Text(time.abilityValueProgress->currentText);
    EXPECT_NE(boosted, "3s");
    EXPECT_NE(boosted, "4s");
    // The boost's last tenth of a second runs out on the model's tick.
    carousel.cheats_RemoveGatherSpeed();
    // The hurry is set again so that the time without the boost is 3s and not the plain 4s.
    // OnSpeedUpCollection is not raised here, so the redraw has to come from the boost running
    // out.
    unit->Controllers().Resources->SetSpeedUpStatus(true);
    // 0.2 s is more than the 0.1 s left, and the assert below wants exactly 0, so the remaining
    // time must stop at 0 and not reach -0.1.
    carousel.ModelTick(0.2f);
    ASSERT_EQ(carousel.BoostedStats().GatherSpeedBonusTime, 0.f);
    EXPECT_EQ(Text(time.abilityValueProgress->currentText), "3s");
}

// Without a unit from the first opening: no follow, no null unit reached.
TEST_F(UpgradeGame, AWindowForASurvivorWithoutAUnitOpensWithoutCameraWork) {
    Prepare(3);
    game->Advance(0.5);
    auto& window = Window(2, nullptr);
    EXPECT_TRUE(game->Logged("SURVIVORS :: survivor 2 has no unit on the map; the camera stays"));
    EXPECT_FALSE(game->Model<CameraController>().IsFollowing());
    EXPECT_EQ(window.ShownSurvivor(), S(2));
    EXPECT_NE(dynamic_cast<ButtonHoldClickStrategy*>(Line(window, eSurvivorAbility::ResourceGathering).button->Strategy()), nullptr)
        << "outside the sales tutorial a held button keeps buying";
}

// Requests naming no survivor (a stale link): a log line, lines that buy nothing, and a close
// that gives the input back.
TEST_F(UpgradeGame, ARequestForNoSurvivorLogsBuysNothingAndClosesAsUsual) {
    testsupport::ExpectLog("SURVIVORS :: the survivor upgrade popup was asked for no survivor; it shows nothing");
    testsupport::ExpectLog("SURVIVORS :: the survivor upgrade window was asked for no survivor; it shows nothing");
    Prepare(3);
    game->Advance(0.5);
    // Closes whatever the launch may have opened, as later checks expect no window to be open at
    // all.
    Close();
    auto& windows = game->Model<WindowsService>();
    auto& wallet = game->Model<StorageModel>();
    Line(Popup(0), eSurvivorAbility::ResourceCapacity);  // the lines last showed survivor 0
    Close();

    auto& popup = Popup(-1);
    ASSERT_EQ(popup.ShownSurvivor(), nullptr);
    // Capacity costs survivor 0 80 coins and the player has 100, so a button still acting for the
    // survivor shown before would raise the level to 3 and leave 20 coins.
    TapOn(Line(popup, eSurvivorAbility::ResourceCapacity).button, 0.3);
    EXPECT_EQ(S(0)->GetAbilityLevel(eSurvivorAbility::ResourceCapacity), 2) << "a stale line buys nothing";
    EXPECT_DOUBLE_EQ(wallet.Count(eStorageItem::Soft), 100);
    TapOn(popup.closeButton, 0.6);
    EXPECT_FALSE(windows.IsAnyWindowOpened());

    auto& window = Window(-1, nullptr);
    EXPECT_EQ(window.ShownSurvivor(), nullptr);
    EXPECT_FALSE(game->Model<CameraController>().IsFollowing());
    TapOn(window.closeButton, 1.0);
    EXPECT_FALSE(windows.IsAnyWindowOpened());
    // Line throws if the popup lacks this line, so the call is itself a check that an ordinary
    // request works after two empty ones.
    Line(Popup(1), eSurvivorAbility::ResourceCapacity);
    EXPECT_TRUE(windows.IsWindowOpened<SurvivorUpgradePopup>()) << "the next request opens as usual";
}

}  // namespace
}  // namespace campfire
