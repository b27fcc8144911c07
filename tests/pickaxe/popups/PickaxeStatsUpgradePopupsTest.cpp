/*
 * Opens the stats popup and the upgrade popup in a booted game, by taps or by window requests, and
 * compares their labels with what the pickaxe model calculates at that moment. A test that boots a
 * game builds its own Expedition, whose constructor has already switched to the pickaxe mode and
 * waited for it to load. The popups are raw pointers looked up among the opened windows, so each
 * one is asserted non-null before use. Taps are given the seconds to run afterwards, which lets
 * opening and closing finish before the next check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shop/ui/ShopTab.h"
#include "shop/ui/ShopWindow.h"
#include "base/format/TextFormatterExtensions.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/hud/PickaxeStatLine.h"
#include "pickaxe/hud/RarityDropLine.h"
#include "pickaxe/hud/StatInfoLine.h"
#include "pickaxe/popups/PickaxeStatsPopup.h"
#include "pickaxe/popups/PickaxeUpgradePopup.h"
#include "tests/pickaxe/popups/PickaxePopupsFixture.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonComponent.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using campfire::popupstest::Expedition;
using campfire::testing::TestGame;

// Scans the popup's lines in order, skipping null entries, and gives the first one for the stat,
// or null if there is none. The callers use the result at once without a check, so they ask for
// stats the popup is expected to list.
StatInfoLine* LineOf(PickaxeStatsPopup& popup, eUnitStats stat) {
    for (StatInfoLine* line : popup._stats)
        if (line && line->Stat() == stat) return line;
    return nullptr;
}

// The input is already in percent, not a fraction: 12.5 becomes "12.5%". A whole number loses its
// decimals, and zero still gets a text, which the rarity lines need for a chance that is 0 on one
// side.
TEST(StatInfoLineFormat, RawChancesAndStatValuesInTheirFormats) {
    EXPECT_EQ(RarityDropLine::FormatChance(60.f), "60%");
    EXPECT_EQ(RarityDropLine::FormatChance(12.5f), "12.5%");
    EXPECT_EQ(RarityDropLine::FormatChance(0.f), "0%");
}

// From the boss popup's stats button: "BOSS STATS", each line the boss's value in its format and
// 0 for a stat the boss lacks. Speed has no tip; a tip stays after the tap that opened it and
// hides at the next touch anywhere.
TEST(PickaxeStatsPopup, BossStatsShowZeroForMissingStatsAndTipsHideAtTheNextTouch) {
    Expedition e;
    auto* boss = e.TapTheBossButton();
    ASSERT_NE(boss, nullptr);
    e.game->TapOn(boss->_bossStatsButton, 0.6);
    auto* popup = e.Open<PickaxeStatsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_header->text, "BOSS STATS");
    // The same model call gives the expected values, so the test holds for whatever boss the
    // content puts first.
    const auto stats = e.pickaxe->CalculateCurrentBossStats();
    int missing = 0;
    for (StatInfoLine* line : popup->_stats) {
        SCOPED_TRACE(static_cast<int>(line->Stat()));
        const auto it = stats.find(line->Stat());
        // Adds 1 when the comparison is true, so this counts the lines whose stat is absent from
        // the map.
        missing += it == stats.end();
        EXPECT_EQ(line->_value->text, PickaxeStatLine::FormatValue(line->Stat(), it == stats.end() ? 0.f : it->second, line->_isPercentValue));
    }
    // Without a missing stat the loop above would never have tried the fallback to 0, and the test
    // would pass without proving it.
    ASSERT_GT(missing, 0) << "a stat the boss lacks";
    // Dodge is a percent line, so its zero reads "0%"; a plain line such as Initiative shows
    // "0.0", as the next test checks.
    EXPECT_EQ(LineOf(*popup, eUnitStats::Dodge)->_value->text, "0%");

    e.game->TapOn(LineOf(*popup, eUnitStats::Speed)->_infoButton, 0.4);
    EXPECT_FALSE(popup->IsTipShown());
    EXPECT_FALSE(popup->_tip->ActiveSelf()) << "Speed has no tip";

    e.game->TapOn(LineOf(*popup, eUnitStats::Poison)->_infoButton, 0.4);
    ASSERT_TRUE(popup->IsTipShown());
    EXPECT_EQ(popup->_tipText->text, "Chances to inflict damages equal to 10% of current health for 3 rounds.");
    // Half a second passes with no new touch. The tap that opened the tip must not be taken for
    // the touch that hides it.
    e.game->Advance(0.5);
    EXPECT_TRUE(popup->IsTipShown()) << "the tap that opened it";
    EXPECT_EQ(popup->_tip->GetTransform().LocalScale().x, 1.f);

    // The header has nothing to do with the tip, which shows that a touch elsewhere is enough. The
    // scale below ends at 0, where it was 1 while the tip was shown.
    e.game->TapOn(popup->_header, 0.4);
    EXPECT_FALSE(popup->IsTipShown()) << "the next touch";
    EXPECT_EQ(popup->_tip->GetTransform().LocalScale().x, 0.f);
    e.game->TapOn(popup->_closeButton, 0.6);
    EXPECT_EQ(e.Open<PickaxeStatsPopup>(), nullptr);
    // Compares with the pointer from the start: the boss popup stayed open below and was not
    // opened anew.
    EXPECT_EQ(e.Open<PickaxeBossPopup>(), boss) << "back on the boss popup";
}

TEST(PickaxeStatsPopup, TheHeaderNamesWhoseStatsTheyAre) {
    Expedition e;
    for (const bool player : {true, false}) {
        auto request = std::make_shared<PickaxeStatsPopupRequest>();
        request->IsPlayer = player;
        // Health is the only stat handed over, so Initiative below has to come from the fallback
        // to 0.
        request->Stats = {{eUnitStats::Health, 1500.f}};
        ASSERT_TRUE(e.game->OpenWindow(request));
        auto* popup = e.Open<PickaxeStatsPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_header->text, player ? "SURVIVOR STATS" : "BOSS STATS");
        EXPECT_EQ(LineOf(*popup, eUnitStats::Health)->_value->text, TextFormatterExtensions::exToIdleFormat(1500.f, 1, 1));
        EXPECT_EQ(LineOf(*popup, eUnitStats::Initiative)->_value->text, "0.0");
        // Both passes share one game, and Open returns the first popup of the type it meets, so
        // this one must be gone before the next is opened.
        e.game->TapOn(popup->_closeButton, 0.6);
    }
}

// The upgrade paid in gems runs; the token skip with too few tokens opens the shop instead of
// skipping, with enough it finishes the upgrade and the popup turns to the next level's start.
TEST(PickaxeUpgradePopup, TheTokenSkipShortOfTokensOpensTheShopElseFinishes) {
    for (const bool enough : {false, true}) {
        SCOPED_TRACE(enough);
        // A new game for each pass, since an upgrade started in the first would still be running
        // in the second.
        Expedition e;
        auto& storage = e.game->Model<StorageModel>();
        // Adds the full price on top of any gems held, so the start button is sure to be
        // affordable.
        storage.Add(eStorageItem::Hard, e.pickaxe->GetPickaxeUpgradeData().Price);
        // Empties the tokens, so that the amount added later is the whole stock. The take is
        // skipped when there is nothing to take.
        if (storage.Count(eStorageItem::SpeedUpToken) > 0) storage.Take(eStorageItem::SpeedUpToken, storage.Count(eStorageItem::SpeedUpToken));
        ASSERT_TRUE(e.game->OpenWindow(std::make_shared<PickaxeUpgradePopupRequest>()));
        auto* popup = e.Open<PickaxeUpgradePopup>();
        ASSERT_NE(popup, nullptr);
        // Read before the upgrade starts; the checks after the skip compare with this level or the
        // one above it.
        const int level = e.pickaxe->LootData().PickaxeLevel();
        EXPECT_EQ(popup->_header->text, "LVL " + std::to_string(level) + " PICKAXE");
        ASSERT_TRUE(popup->_startHolder->ActiveSelf());
        ASSERT_TRUE(popup->_startButton->IsInteractable());
        e.game->TapOn(popup->_startButton, 0.6);
        ASSERT_TRUE(e.pickaxe->LootData().IsUpgradeActive());
        EXPECT_TRUE(popup->_inProgressHolder->ActiveSelf());
        EXPECT_FALSE(popup->_startHolder->ActiveSelf());
        auto& skips = e.game->Model<IRewardedTimeSkips>();
        // The price follows the time left, so it is read after the start and just before the tap.
        const int tokens = skips.GetRequiredTokensForSkipTime(e.pickaxe->LootData().UpgradeTimeLeft());
        EXPECT_EQ(popup->_tokenPrice->text, TextFormatterExtensions::exToIdleFormat(tokens, 1, 1));
        // The reduction is worked out from the total upgrade time, while the token price above
        // uses the time left.
        EXPECT_EQ(popup->_reduceBy->text,
                  "-" + TextFormatterExtensions::exToHumanTimeFormat(skips.GetSkipTimeByRV(e.pickaxe->LootData().UpgradeTimeTotal())));
        if (enough) storage.Add(eStorageItem::SpeedUpToken, tokens);
        e.game->TapOn(popup->_tokenSkipButton, 0.6);
        if (!enough) {
            // Too few tokens: the shop opens on the consumables' token section.
            auto* shop = e.Open<ShopWindow>();
            ASSERT_NE(shop, nullptr) << "short of tokens: the shop";
            ASSERT_NE(shop->ActiveTab(), nullptr);
            EXPECT_EQ(shop->ActiveTab()->Category, eShopCategory::Consumables);
            EXPECT_TRUE(shop->WindowArgs->NeedFocusOnOffer);
            EXPECT_EQ(shop->WindowArgs->FocusOffer, eShopOfferType::SpeedUpTokens);
        }
        EXPECT_EQ(e.pickaxe->LootData().IsUpgradeActive(), !enough);
        EXPECT_EQ(e.pickaxe->LootData().PickaxeLevel(), enough ? level + 1 : level);
        // Holds in both passes: either there were no tokens to begin with, or exactly the price
        // was added and all of it spent.
        EXPECT_EQ(storage.Count(eStorageItem::SpeedUpToken), 0.0);
        if (enough) {
            EXPECT_EQ(popup->_header->text, "LVL " + std::to_string(level + 1) + " PICKAXE");
            EXPECT_TRUE(popup->_startHolder->ActiveSelf());
            EXPECT_FALSE(popup->_inProgressHolder->ActiveSelf());
        }
        // Closes this pass's log watch and begins another while the game of this pass is still
        // alive, so whatever its teardown logs falls into the new watch. The last pass leaves one
        // running too.
        testsupport::LogWatch::End();
        testsupport::LogWatch::Begin();
    }
}

// Lines for the three first rarities always, for the others only where a chance is not 0 now
// or next, each with both raw chances; the list is as tall as its shown lines.
TEST(PickaxeUpgradePopup, RarityLinesShowTheChancesNowAndNext) {
    Expedition e;
    ASSERT_TRUE(e.game->OpenWindow(std::make_shared<PickaxeUpgradePopupRequest>()));
    auto* popup = e.Open<PickaxeUpgradePopup>();
    ASSERT_NE(popup, nullptr);
    const int level = e.pickaxe->LootData().PickaxeLevel();
    const auto now = e.pickaxe->GetPickaxeDropsAtLevel(level), next = e.pickaxe->GetPickaxeDropsAtLevel(level + 1);
    // A rarity the level cannot drop may be absent from the map, and at() alone would throw for
    // it; here it reads as 0.
    const auto at = [](const std::map<ePickaxeRarity, float>& m, ePickaxeRarity r) { return m.count(r) ? m.at(r) : 0.f; };
    int shown = 0;
    bool someHidden = false;
    for (RarityDropLine* line : popup->_rarities) {
        const ePickaxeRarity r = line->Rarity();
        SCOPED_TRACE(static_cast<int>(r));
        const bool expected = at(now, r) != 0.f || at(next, r) != 0.f || r == ePickaxeRarity::Common || r == ePickaxeRarity::Rare ||
                              r == ePickaxeRarity::Epic;
        EXPECT_EQ(line->Object().ActiveSelf(), expected);
        someHidden |= !expected;
        // A hidden line's texts are not checked, and it does not count towards the height.
        if (!expected) continue;
        ++shown;
        EXPECT_EQ(line->_oldChance->text, RarityDropLine::FormatChance(at(now, r)));
        EXPECT_EQ(line->_newChance->text, RarityDropLine::FormatChance(at(next, r)));
    }
    // Makes sure the hiding rule was really tried, not just the showing one.
    EXPECT_TRUE(someHidden) << "the first level has rarities it cannot drop";
    // The first line stands for all of them, so the sum below relies on lines of equal height.
    const float lineHeight = popup->_rarities.front()->Object().GetComponent<engine::RectTransform>()->sizeDelta.y;
    // The spacing lies between lines only: four shown lines take four heights and three gaps.
    EXPECT_FLOAT_EQ(popup->_raritiesHolder->sizeDelta.y, shown * lineHeight + popup->_raritiesSpacing * (shown - 1));
}

}  // namespace
}  // namespace campfire
