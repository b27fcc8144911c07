/*
 * Checks how the pickaxe HUD writes stats and drop chances, when the boss button shows and
 * beckons, and when the expedition badge lights. The format test calls static functions and needs
 * no game. The other two boot a game on the island, write save data, storage or facility levels
 * directly, and then let a mode switch, a frame or some seconds pass before they read the widgets.
 * EvenBossOverlay and Hud prepare the boss test: the first supplies changed content, the second
 * boots with it and finds the button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "base/format/TextFormatterExtensions.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/hud/LootboxDropLine.h"
#include "pickaxe/hud/PickaxeHUDBoss.h"
#include "pickaxe/hud/PickaxeNotificationChecker.h"
#include "pickaxe/hud/PickaxeStatLine.h"
#include "tests/harness/TestGame.h"
#include "ui/navigation/IPickaxeMode.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// The stat decides the format more than the flag does: Initiative 1.26 gives "1.3" without a sign
// although percent is true. Percentages drop the decimal when whole (7 gives "7%") and otherwise
// keep one; 12.25 is exact in binary, so it is a true tie, and it must come out as 12.2.
TEST(PickaxeStatFormat, EachStatKindShowsInItsOwnFormat) {
    struct Case {
        eUnitStats stat;
        float value;
        bool percent;
        std::string shown;
    };
    for (const Case& c : {Case{eUnitStats::CritChance, 12.25f, true, "12.2%"}, Case{eUnitStats::CritChance, 12.34f, true, "12.3%"},
                          Case{eUnitStats::Dodge, 7.f, true, "7%"}, Case{eUnitStats::Initiative, 5.f, false, "5.0"},
                          Case{eUnitStats::Initiative, 1.26f, true, "1.3"},
                          Case{eUnitStats::Health, 1500.f, false, TextFormatterExtensions::exToIdleFormat(1500.f, 1, 1)},
                          Case{eUnitStats::Health, 12.25f, false, TextFormatterExtensions::exToIdleFormat(12.25f, 1, 1)}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(PickaxeStatLine::FormatValue(c.stat, c.value, c.percent), c.shown);
    }
    // The Health rows take their expected text from the same formatter as the code under test, so
    // a percent sign coming from that formatter would go unnoticed there.
    EXPECT_EQ(TextFormatterExtensions::exToIdleFormat(1500.f, 1, 1).find('%'), std::string::npos);
    EXPECT_EQ(LootboxDropLine::FormatChance(12.25f), "12.2%");
    EXPECT_EQ(LootboxDropLine::FormatChance(60.f), "60%");
    EXPECT_EQ(LootboxDropLine::RarityLabel(eGachaItemRarity::Common), "COMMON");
    EXPECT_EQ(LootboxDropLine::RarityLabel(eGachaItemRarity::Rare), "RARE");
    EXPECT_EQ(LootboxDropLine::RarityLabel(eGachaItemRarity::Epic), "EPIC");
}

// The first boss made as strong as the bare hero (same health, damage, initiative and crit).
std::filesystem::path EvenBossOverlay() {
    // The process id keeps test processes that run at the same time out of each other's folder. A
    // leftover folder under the same id is removed first, because a recursive copy without an
    // overwrite option fails on files that already exist.
    const auto overlay = std::filesystem::temp_directory_path() / ("pickaxe-even-boss-" + std::to_string(::getpid()));
    std::filesystem::remove_all(overlay);
    std::filesystem::copy(TestGame::kLoopbackContent, overlay, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(overlay / "Json");
    std::ifstream in(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Json" / "PickaxeEnemies.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string first = R"("Stats": {"HP": 120, "ATK": 8, "INIT": 3, "CRIT": 5})";
    // The edit is an exact text match on the first boss's stats; only ATK (8 to 10) and INIT (3 to
    // 5) change. If the text is not found the file is written unaltered, and the "even boss"
    // assertion in the test then reports the mismatch.
    const auto at = text.find(first);
    if (at != std::string::npos) text.replace(at, first.size(), R"("Stats": {"HP": 120, "ATK": 10, "INIT": 5, "CRIT": 5})");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a game reads it.
    std::ofstream(overlay / "Json" / "PickaxeEnemies.json") << text;
    return overlay;
}

// A booted game already in pickaxe mode. The two raw pointers refer to objects of that game and
// are good only as long as it lives; boss stays null if the scene has no such button, so tests
// assert it first.
struct Hud {
    std::unique_ptr<TestGame> game;
    PickaxeModel* pickaxe = nullptr;
    PickaxeHUDBoss* boss = nullptr;

    explicit Hud(TestGame::Options options = {}) : game(TestGame::BootOnTheIsland(std::move(options))) {
        pickaxe = &game->Model<PickaxeModel>();
        game->Model<IPickaxeMode>().SwitchToPickaxeMode();
        // Loading spans several frames; 600 is an upper limit that keeps a load that never ends
        // from hanging the test. One more frame runs after loading before the button is searched
        // for.
        for (int i = 0; i < 600 && !pickaxe->IsPickaxeLoaded(); ++i) game->Frame();
        game->Frame();
        boss = game->Game().Runtime().Scenes().FindObjectOfType<PickaxeHUDBoss>(true);
    }
};

// The boss button: shown while idling with a boss left, its power green when the hero is at
// least as strong (equal counts) and then the icon beckons 2 s in and every 4 s; red otherwise.
TEST(PickaxeHUDBoss, PowerColourAndBeckoningFollowTheHerosStrength) {
    const auto overlay = EvenBossOverlay();
    TestGame::Options options;
    options.contentOverlay = overlay;
    // Boss 0 is the one made even by the overlay and must count as ready; boss 5 is left as
    // shipped and must be too strong for the bare hero.
    struct Case {
        int bossIndex;
        bool ready;
    };
    for (const Case c : {Case{0, true}, Case{5, false}}) {
        SCOPED_TRACE(c.bossIndex);
        Hud h(options);
        ASSERT_NE(h.boss, nullptr);
        // The index is written before the switch to idle mode, so the button is judged with the
        // chosen boss already in place.
        h.pickaxe->SaveData->PickaxeBattle->CurrentBossIndex = c.bossIndex;
        h.pickaxe->SwitchToIdleMode();
        const float player = h.pickaxe->CalculatePowerLevel(h.pickaxe->CalculateCurrentPlayerStats());
        const float enemy = h.pickaxe->CalculatePowerLevel(h.pickaxe->CalculateCurrentBossStats());
        if (c.ready) {
            ASSERT_FLOAT_EQ(player, enemy) << "the even boss";
        }
        ASSERT_TRUE(h.boss->IsShown());
        ASSERT_NE(h.boss->_power, nullptr);
        EXPECT_EQ(h.boss->_power->text, TextFormatterExtensions::exToIdleFormat(enemy, 1, 1));
        EXPECT_EQ(h.boss->_power->color, c.ready ? h.boss->_upgradeColor : h.boss->_downgradeColor);
        EXPECT_NE(h.boss->_upgradeColor, h.boss->_downgradeColor);
        // The checks sit 0.1 s either side of each expected trigger: none at 1.9 s, one at 2.1 s,
        // still one at 5.9 s, two at 6.1 s. For the boss that is too strong the count stays 0
        // throughout.
        h.game->Advance(1.9);
        EXPECT_EQ(h.boss->IconTriggers(), 0);
        h.game->Advance(0.2);
        EXPECT_EQ(h.boss->IconTriggers(), c.ready ? 1 : 0);
        h.game->Advance(3.8);
        EXPECT_EQ(h.boss->IconTriggers(), c.ready ? 1 : 0);
        h.game->Advance(0.2);
        EXPECT_EQ(h.boss->IconTriggers(), c.ready ? 2 : 0) << "every 4 s after the first";

        h.pickaxe->SwitchToLootMode();
        EXPECT_FALSE(h.boss->IsShown()) << "hidden during a loot run";
        // Index 6 lies past the last boss, index 5. Going back to idle first rules out the loot
        // run as the reason the button is hidden.
        h.pickaxe->SaveData->PickaxeBattle->CurrentBossIndex = 6;
        h.pickaxe->SwitchToIdleMode();
        EXPECT_FALSE(h.boss->IsShown()) << "hidden once every boss is beaten";
    }
    std::filesystem::remove_all(overlay);
}

// The expedition tab's badge wakes when the campfire reaches level 3, for a pick or for the
// gems of a pick upgrade; at the top pickaxe level only a pick lights it.
TEST(PickaxeNotificationChecker, TheBadgeWakesAtCampfireThreeAndAtTheTopOnlyForPicks) {
    for (const bool topLevel : {false, true}) {
        SCOPED_TRACE(topLevel);
        auto game = TestGame::BootOnTheIsland();
        auto& pickaxe = game->Model<PickaxeModel>();
        auto& storage = game->Model<StorageModel>();
        auto& facilities = game->Model<MapFacilitiesModel>();
        auto* badge = game->Game().Runtime().Scenes().FindObjectOfType<PickaxeNotificationChecker>(true);
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(badge->notification, nullptr);
        // Guards the starting point: were the campfire at 3 already, the "shut" check below would
        // test nothing.
        ASSERT_LT(facilities.GetFacilityLevel(eFacilityType::CampFire), 3);
        if (topLevel) pickaxe.SaveData->PickaxeLoot->PickaxeLevel = pickaxe.GetMaxPickaxeLevel();
        // Taking the full count leaves no pick, so until one is added the gems are the only thing
        // that can light the badge. A billion of them is meant to cover any upgrade price, which
        // leaves the campfire level and the top pickaxe level to decide.
        storage.Take(eStorageItem::Pickaxe, storage.Count(eStorageItem::Pickaxe));
        storage.Add(eStorageItem::Hard, 1e9);
        game->Frame();
        EXPECT_FALSE(badge->notification->ActiveSelf()) << "shut below campfire 3";
        while (facilities.GetFacilityLevel(eFacilityType::CampFire) < 3) facilities.UpgradeFacility(eFacilityType::CampFire);
        game->Frame();
        EXPECT_EQ(badge->notification->ActiveSelf(), !topLevel) << "the gems pay the next pick upgrade";
        storage.Add(eStorageItem::Pickaxe, 1);
        game->Frame();
        EXPECT_TRUE(badge->notification->ActiveSelf()) << "a pick waits";
    }
}

}  // namespace
}  // namespace campfire
