/*
 * Checks the windows of the two upgradable buildings, the observatory and the temple, from the
 * text in their rows to the saved result of an upgrade. The first test calls the formatting
 * functions directly; the others boot a game, open windows through requests, tap their buttons and
 * compare the widgets with the models. Levels, coins and tokens are often written straight to the
 * models to reach a state quickly. The last test leaves the windows aside and sends focus changes
 * around a jump of the wall clock, to see crafting and the observatory catch up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "base/format/TextFormatterExtensions.h"
#include "core/signals/LifecycleSignals.h"
#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/CraftingSlot.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/ui/LostTempleBenefitInfo.h"
#include "crafting/ui/LostTempleWindow.h"
#include "crafting/ui/ObservatoryBenefitsPopup.h"
#include "crafting/ui/ObservatoryResourceBenefit.h"
#include "crafting/ui/ObservatoryWindow.h"
#include "crafting/ui/ResourceBenefitInfo.h"
#include "crafting/upgrades/LostTempleWindowRequest.h"
#include "crafting/upgrades/ObservatoryWindowRequest.h"
#include "shop/ui/ShopTab.h"
#include "shop/ui/ShopWindow.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEventSystem.h"
#include "game/Game.h"
#include "tests/harness/TestGame.h"
#include "tests/world/EconomyGame.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisuals.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

TEST(TimedUpgradeRows, CraftTimesAndBonusesReadAsTheRowsShowThem) {
    struct Time {
        // Both factors shorten the time when they are below one: 1 means no bonus and 0.8 a bonus
        // of 0.2.
        float time, speedField, modifier;
        const char* shown;
    };
    // The two bonuses add up in the divisor and do not multiply: 0.2 from one side gives 120 / 1.2
    // = 100, and 0.2 from both gives 120 / 1.4 = 85.7, where multiplying would give 120 / 1.44 =
    // 83.3. The last two cases show that a decimal is printed only when there is one.
    for (const auto& c : {Time{120.f, 1.f, 1.f, "120s"}, Time{120.f, 1.f, 0.8f, "100s"}, Time{120.f, 0.8f, 1.f, "100s"},
                          Time{120.f, 0.8f, 0.8f, "85.7s"}, Time{85.f, 1.f, 1.f, "85s"}, Time{42.5f, 1.f, 1.f, "42.5s"}}) {
        // Mirrors the speed field around one, so 0.8 becomes a boost of 1.2. The modifier is
        // handed over as it stands.
        const float boost = (1.f - c.speedField) + 1.f;
        EXPECT_EQ(ResourceBenefitInfo::FormatCraftTime(c.time, boost, c.modifier), c.shown) << c.time << " " << c.speedField << " " << c.modifier;
    }
    struct Bonus {
        float modifier;
        const char* shown;
    };
    // A fraction is shown as a percentage, with a decimal only where it is needed: 0.125 reads
    // 12.5% but 0.05 reads 5%. Zero still prints as 0% and not as an empty text.
    for (const auto& c : {Bonus{0.05f, "5%"}, Bonus{0.125f, "12.5%"}, Bonus{0.f, "0%"}, Bonus{0.2f, "20%"}})
        EXPECT_EQ(LostTempleBenefitInfo::FormatPercent(c.modifier), c.shown) << c.modifier;
}

// Each test gets its own game, so a level or balance that one test writes cannot reach the next.
// No crafting feature is unlocked here; the test that needs the refinery unlocks it itself.
struct BuildingWindows : ::testing::Test {
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        TestGame::Options options;
        options.preparedData = {"SalesDone"};
        game = TestGame::Boot(std::move(options), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    template <class W>
    W* find() {
        return game->Game().Runtime().Scenes().FindObjectOfType<W>();
    }
    StorageModel& wallet() { return game->Model<StorageModel>(); }
    // Asks the windows service, because a window's object outlives its closing: the tests below go
    // on using the same window pointer after a close and a new opening.
    template <class W>
    bool opened() {
        return game->Model<WindowsService>().IsWindowOpened<W>();
    }
    void tap(const engine::Component* target, double settle) { game->TapOn(target, settle); }
};

// The player starts the observatory's upgrade from its window and watches the timer.
TEST_F(BuildingWindows, TheObservatoryUpgradeStartsFromItsButtonAndItsTimerRunsToTheNextLevel) {
    auto& observatory = game->Model<ObservatoryModel>();
    ASSERT_TRUE(game->OpenWindow(std::make_shared<ObservatoryWindowRequest>(), 1.0));
    auto* window = find<ObservatoryWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ShownState(), ObservatoryWindow::State::Ready);
    EXPECT_EQ(window->_upradeLevelCurrent->text, "1");
    EXPECT_EQ(window->_upradeLevelNext->text, "2");
    // The argument is the level being left, so this is the price of going from 1 to 2.
    const double cost = observatory.GetUpgradeCost(1);
    EXPECT_EQ(window->_upgradePrice->text, TextFormatterExtensions::exToIdleFormat(cost, 1, 1));
    const auto rows = observatory.GetUpgradesForLevel(observatory.Level());
    ASSERT_FALSE(rows.empty());
    auto* first = window->_resources[0];
    EXPECT_EQ(first->Data().ResourceType, rows[0].ResourceType);
    // The expected lock comes from the resources model, so the check holds whichever resource the
    // first row lists.
    EXPECT_EQ(first->IsLocked(), !game->Model<ResourcesModel>().IsResourceUnlocked(rows[0].ResourceType));

    // Short of coins the button greys with its price; coins arriving light both again.
    auto* face = window->_upgradeButton->GetComponent<engine::Image>();
    auto* look = window->_upgradeButton->GetComponent<UIButtonVisuals>();
    ASSERT_TRUE(face && look);
    wallet().Take(eStorageItem::Soft, wallet().Count(eStorageItem::Soft));
    EXPECT_FALSE(window->_upgradeButton->IsInteractable());
    EXPECT_EQ(face->color, look->_disabledColor);
    EXPECT_EQ(window->_upgradePrice->color, look->_additionalDisableColor);
    // Exactly the price is added to an empty wallet, so the button must light at equality and not
    // only above it.
    wallet().Add(eStorageItem::Soft, cost);
    EXPECT_TRUE(window->_upgradeButton->IsInteractable());
    EXPECT_NE(face->color, look->_disabledColor);
    EXPECT_EQ(window->_upgradePrice->color, look->_additionalActiveColor);
    tap(window->_upgradeButton, 0.6);
    ASSERT_TRUE(observatory.IsUpgradeInProgress());
    EXPECT_EQ(window->ShownState(), ObservatoryWindow::State::InProgress);
    EXPECT_TRUE(window->_upgradeProgressHolder->ActiveSelf());
    EXPECT_FALSE(window->_toUpgradeHolder->ActiveSelf());
    game->Advance(0.6);
    const auto saved = game->SaveOnDisk("ObservatoryModelSave");
    // The level stays 1 while the timer runs and rises only at the end, so a save made now must
    // hold the old level together with a timer other than zero.
    EXPECT_TRUE(saved.Contains(R"("lvl":1,"timer":)") && !saved.Contains(R"("timer":0.0)")) << saved;
    // The bar moves every quarter second, the text once per whole second.
    int changes = 0;
    std::string shown = window->_progressTimer->text;
    // Eight steps of 0.25 make two seconds. A text that changes once per whole second can change
    // at most twice in that span, while one that never changed would mean a stopped timer.
    for (int step = 0; step < 8; ++step) {
        game->Advance(0.25);
        if (window->_progressTimer->text != shown) ++changes;
        shown = window->_progressTimer->text;
    }
    EXPECT_GE(changes, 1);
    EXPECT_LE(changes, 2) << "two seconds, two changes at most";
    EXPECT_GT(window->_progressBar->Progress(), 0.f);

    // Without tokens the skip opens the shop on its token packs; with them it ends the upgrade.
    wallet().Take(eStorageItem::SpeedUpToken, wallet().Count(eStorageItem::SpeedUpToken));
    tap(window->_skipTokens, 0.6);
    ASSERT_TRUE(opened<ShopWindow>());
    EXPECT_EQ(find<ShopWindow>()->ActiveTab()->Category, eShopCategory::Consumables);
    // A skip that cannot be paid must leave the upgrade running, neither finished nor cancelled.
    EXPECT_TRUE(observatory.IsUpgradeInProgress());
    game->Model<WindowsService>().CloseWindow(*find<ShopWindow>());
    game->Advance(0.6);
    ASSERT_TRUE(game->OpenWindow(std::make_shared<ObservatoryWindowRequest>(), 1.0));
    wallet().Add(eStorageItem::SpeedUpToken, 50);
    tap(window->_skipTokens, 0.6);
    EXPECT_EQ(observatory.Level(), 2);
    EXPECT_EQ(window->ShownState(), ObservatoryWindow::State::Ready) << "the window follows by itself";
    EXPECT_EQ(window->_upradeLevelCurrent->text, "2");
}

TEST_F(BuildingWindows, ALockedObservatoryRowSaysItsRecipeIsNotUnlocked) {
    ASSERT_TRUE(game->OpenWindow(std::make_shared<ObservatoryWindowRequest>(), 1.0));
    auto* window = find<ObservatoryWindow>();
    ResourceBenefitInfo* locked = nullptr;
    // Cells that are switched off are passed over, since a tap needs a visible row. The last match
    // is kept; any locked row would serve.
    for (auto* row : window->_resources)
        if (row->Object().ActiveSelf() && row->IsLocked()) locked = row;
    ASSERT_TRUE(locked) << "a fresh game has refined goods still to unlock";
    tap(locked->_lockedButton, 0.3);
    auto* alert = find<CustomTextAlert>();
    ASSERT_TRUE(alert && alert->_textLabel);
    EXPECT_EQ(alert->_textLabel->text, "THIS RECIPE IS NOT UNLOCKED YET");
}

// The observatory's info button lists every resource it speeds up: its craft time now and at
// the last level (planks 8 s → 6.4 s, cement 12 s → 9.6 s at the shipped 25 %), locked ones
// dimmed with their lock; at the last level the times stand alone, dimmed.
TEST_F(BuildingWindows, TheObservatoryInfoButtonListsEveryCraftTimeNowAndAtTheLastLevel) {
    auto& resources = game->Model<ResourcesModel>();
    // Planks are unlocked and cement stays locked, so the one popup holds a row of each kind to
    // compare.
    resources.UnlockResource(eResourceItem::WoodPlank);
    ASSERT_FALSE(resources.IsResourceUnlocked(eResourceItem::Cement));
    ASSERT_TRUE(game->OpenWindow(std::make_shared<ObservatoryWindowRequest>(), 1.0));
    auto* window = find<ObservatoryWindow>();
    ASSERT_TRUE(window);
    tap(window->_infoButton, 0.6);
    auto* popup = find<ObservatoryBenefitsPopup>();
    ASSERT_TRUE(popup && opened<ObservatoryBenefitsPopup>()) << "the info button opens the benefits";
    ASSERT_EQ(popup->_resources.size(), 10u);
    // Reads the cells at the moment of the call, so the same lambda serves again after the popup
    // has been reopened at the last level. It returns null when no visible cell shows the
    // resource.
    auto row = [&](eResourceItem r) -> ObservatoryResourceBenefit* {
        for (auto* x : popup->_resources)
            if (x->Object().ActiveSelf() && x->Data().ResourceType == r) return x;
        return nullptr;
    };
    struct Case {
        eResourceItem resource;
        bool locked;
        const char *now, *max;
    };
    // The 25 % bonus divides the time and is not subtracted from it: 8 / 1.25 = 6.4 and 12 / 1.25
    // = 9.6, where subtracting would give 6 and 9.
    for (const Case& c : {Case{eResourceItem::WoodPlank, false, "8s", "6.4s"}, Case{eResourceItem::Cement, true, "12s", "9.6s"}}) {
        SCOPED_TRACE(static_cast<int>(c.resource));
        auto* r = row(c.resource);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IsLocked(), c.locked);
        EXPECT_EQ(r->_lockedState->ActiveSelf(), c.locked);
        EXPECT_EQ(r->_unlockedState->ActiveSelf(), !c.locked);
        EXPECT_FLOAT_EQ(r->_canvasGroup->alpha, c.locked ? 0.5f : 1.f);
        EXPECT_EQ(r->_currentProcessing->text, c.now);
        EXPECT_EQ(r->_maxProcessing->text, c.max);
        EXPECT_TRUE(r->_arrow->ActiveSelf());
        EXPECT_FALSE(r->_resourceIcon->sprite.empty());
    }
    tap(popup->_okButton, 0.6);
    EXPECT_FALSE(opened<ObservatoryBenefitsPopup>());
    EXPECT_TRUE(opened<ObservatoryWindow>()) << "the observatory stays behind it";

    auto& observatory = game->Model<ObservatoryModel>();
    // The level is written into the save data while the observatory window stays open behind. The
    // popup has to take up the new level when it is opened again.
    observatory.SaveData->Level = observatory.ObservatoryMaxLevel();
    tap(window->_infoButton, 0.6);
    ASSERT_TRUE(opened<ObservatoryBenefitsPopup>());
    auto* plank = row(eResourceItem::WoodPlank);
    ASSERT_TRUE(plank);
    EXPECT_TRUE(plank->IsMaxed());
    // Planks are unlocked, so the half alpha here comes from the last level and not from a lock:
    // either one dims a row.
    EXPECT_FLOAT_EQ(plank->_canvasGroup->alpha, 0.5f);
    EXPECT_FALSE(plank->_currentProcessing->Object().ActiveSelf());
    EXPECT_FALSE(plank->_arrow->ActiveSelf());
    EXPECT_EQ(plank->_maxProcessing->text, "6.4s");
    tap(popup->_closeButton, 0.6);
    EXPECT_FALSE(opened<ObservatoryBenefitsPopup>());

    // The HUD's survivors button stands where the window's close button is: it steps aside
    // while a window is open, so the tap closes the window and opens nothing else.
    tap(window->_closeButton, 0.6);
    EXPECT_FALSE(game->Model<WindowsService>().IsAnyWindowOpened());
}

TEST_F(BuildingWindows, TheTempleShowsItsStatBonusesAndItsMaxedPanelAtTheLastLevel) {
    auto& temple = game->Model<LostTempleModel>();
    ASSERT_TRUE(game->OpenWindow(std::make_shared<LostTempleWindowRequest>(), 1.0));
    auto* window = find<LostTempleWindow>();
    ASSERT_TRUE(window);
    const auto rows = temple.GetUpgradesForLevel(temple.Level());
    // Two rows are expected because the temple raises two stats, health and damage. The count is
    // asserted first, since rows[0] is read next.
    ASSERT_EQ(rows.size(), 2u);
    // The expected text goes through the same formatter as the row. That is enough here because
    // the first test checks the formatter against fixed strings.
    EXPECT_EQ(window->_stats[0]->_currentValue->text, LostTempleBenefitInfo::FormatPercent(rows[0].OldUpgradeModifier));
    EXPECT_EQ(window->_stats[0]->_maxValue->text, LostTempleBenefitInfo::FormatPercent(rows[0].NewUpgradeModifier));
    EXPECT_FALSE(window->_tipObject->ActiveSelf());
    tap(window->_infoButton, 0.3);
    EXPECT_TRUE(window->HasTip());
    game->Tap({270.f, 130.f}, 0.3);  // on the title, away from every button
    EXPECT_FALSE(window->HasTip()) << "the next touch hides the tip";

    window->Close();
    game->Advance(1.0);
    // The level is raised while the window is closed, so the maxed panel must come from the state
    // read at the next opening.
    temple.SaveData->Level = temple.MaxLevel();
    ASSERT_TRUE(game->OpenWindow(std::make_shared<LostTempleWindowRequest>(), 1.0));
    EXPECT_EQ(window->ShownState(), LostTempleWindow::State::Maxed);
    EXPECT_TRUE(window->_maxedHolder->ActiveSelf());
    EXPECT_FALSE(window->_toUpgradeHolder->ActiveSelf());
    EXPECT_EQ(window->_maxLevel->text, std::to_string(temple.MaxLevel()));
    EXPECT_FALSE(window->_stats[0]->_currentValue->Object().ActiveSelf());
}

// Each temple row shows the icon the assets configuration gives its stat
// (here swapped round, so a name-built icon would show the wrong one).
TEST(TempleRows, TheStatIconComesFromTheAssetsConfiguration) {
    economy_testing::EconomyGame setup;
    std::ifstream in(std::filesystem::path(Game::DefaultContentDir()) / "Configs" / "AssetsConfig.json");
    std::string assets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Swaps two names by way of a third. Health's entry becomes the spare name, damage's becomes
    // health's, and the spare becomes damage's. Without the spare name, the second replacement
    // would find the entry that the first had just written. The quotes make only whole names
    // match.
    for (auto [from, to] : {std::pair{"\"Icon_StatHealth\"", "\"Icon_Swap\""}, std::pair{"\"Icon_StatDamage\"", "\"Icon_StatHealth\""},
                            std::pair{"\"Icon_Swap\"", "\"Icon_StatDamage\""}}) {
        const auto at = assets.find(from);
        // Stops before the replace below, which would throw when given npos as its position.
        ASSERT_NE(at, std::string::npos) << from;
        assets.replace(at, std::string(from).size(), to);
    }
    setup.content["Configs/AssetsConfig.json"] = assets;
    auto game = setup.Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    ASSERT_TRUE(game->OpenWindow(std::make_shared<LostTempleWindowRequest>(), 1.0));
    auto* window = game->Game().Runtime().Scenes().FindObjectOfType<LostTempleWindow>();
    ASSERT_TRUE(window);
    const std::map<eUnitStats, std::string> shown = {{eUnitStats::Health, "Icon_StatDamage"}, {eUnitStats::Damage, "Icon_StatHealth"}};
    // Counting the visible rows keeps the loop from passing without a single check when every cell
    // is switched off.
    int rows = 0;
    for (auto* row : window->_stats) {
        if (!row->Object().ActiveSelf()) continue;
        ++rows;
        const auto it = shown.find(row->Data().StatType);
        ASSERT_NE(it, shown.end());
        EXPECT_EQ(row->_resourceIcon->sprite, it->second);
    }
    EXPECT_EQ(rows, 2);
}

// Back from the background: crafting and the timed buildings catch up as at a start.
TEST_F(BuildingWindows, RegainedFocusReplaysCraftingAndFinishesTheObservatoryWithASave) {
    auto& crafting = game->Model<ResourcesCraftingModel>();
    auto& resources = game->Model<ResourcesModel>();
    crafting.UnlockFeature(eCraftingType::Refined);
    ASSERT_TRUE(crafting.SetReceiptToSlot(eCraftingType::Refined, 0, 1));
    // Thirty wood at three per plank is enough for ten planks, about 80 seconds of crafting at
    // eight seconds each.
    resources.AddResource(eResourceItem::Wood, 30);
    auto& observatory = game->Model<ObservatoryModel>();
    wallet().Add(eStorageItem::Soft, observatory.GetUpgradeCost(1));
    observatory.StartUpgrade();
    game->Advance(0.6);
    const double planks = resources.ResourceAmount(eResourceItem::WoodPlank);
    // The platform's notices: the game left, then came back.
    game->Game().Runtime().SendFocus(false);
    // The clock jumps 7200 seconds, two hours, between the two notices, and no game time is
    // advanced in between. What is gained by the checks below must therefore come from handling
    // the return of focus. Moving the clock before the first notice would leave no time away to
    // replay.
    game->MoveWallClock(7200.0);
    game->Game().Runtime().SendFocus(true);
    EXPECT_GE(resources.ResourceAmount(eResourceItem::WoodPlank), planks + 9) << "the wood became planks while away";
    // Fewer than three wood cannot start another plank, so crafting went on until its input ran
    // out.
    EXPECT_LT(resources.ResourceAmount(eResourceItem::Wood), 3.0);
    EXPECT_EQ(observatory.Level(), 2);
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("ObservatoryModelSave").Contains(R"({"lvl":2,"timer":0.0)")) << game->SaveOnDisk("ObservatoryModelSave");
}

}  // namespace
}  // namespace campfire
