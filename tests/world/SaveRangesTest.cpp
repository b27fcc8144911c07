/*
 * Boots the economy game on damaged saves or damaged content and checks its log, its models and
 * the saves on disk after it quits. The first two tests walk tables of broken documents: a row
 * gets its own EconomyGame, its document goes into setup.saves before Boot, and rows whose model
 * starts on the island are advanced before Quit. The third test puts counts at the top of an int.
 * The last one breaks content files instead of a save, partly through Damaged, which edits shipped
 * text. The record name ties the save put in to the log line and to the document read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "tests/world/EconomyGame.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/map/MapsModel.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;
using engine::platform::FileSystem;
using engine::platform::TextEncoding;

// A damaged or edited save, booted on the shipped content: each value out of its configured
// range is brought to the nearest sane one (one log line per document) and written back so; a
// record that names no configured map has no sane value and is kept aside for a fresh one.
TEST(SaveRanges, ValuesOutOfRangeAreBroughtBackThroughABootAndWrittenSo) {
    // The patterns are regular expressions. The second fits the row with keptAside set, where
    // MapsModelSave is moved aside, and the third fits the gear row, whose item with uniq_id 5 has
    // the id "Helmet".
    testsupport::ExpectLog(R"(FACILITIES :: the campfire level was asked before a campfire was on the map)");
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    testsupport::ExpectLog(R"(GACHA :: the saved item 5 is of a kind "Helmet" that "GachaItems" does not hold; .*)");
    // A row is a damaged document and the traces it must leave: a text in the log, a text in the
    // written save and, if wanted, a text that must be gone. The last three fields have defaults,
    // so a plain row can end at `logged`.
    struct Case {
        const char* what;
        // Serves as the key in setup.saves, the name read back from disk, the start of the log
        // line that is counted and the stem of the .jsf.bad file. It must be spelled exactly as
        // the game names the record, MapEnemiesModellSave and MapDepositesModelSave included.
        const char* record;
        std::string document;
        // Compared as a piece of the document, not as the whole. It stops short where a value goes
        // on changing: TimeLeft is matched as "7." because a craft of 8 has already run for some
        // frames when the game saves.
        std::string writtenBack;  // what the record's document holds after the game quits (among entries the island adds)
        // Also only a piece of a line. It breaks off before a result that the row does not fix, as
        // in "cd" Infinity -> for the souls, and spells out both sides where the limit is known,
        // as in "lvl" 99 -> 3.
        const char* logged;
        // Checked both ways: the row that sets it must leave a .bad file, and a .bad file in
        // another row is a failure.
        bool keptAside = false;
        bool onTheIsland = false;  // the record's model starts with the island, after the opening cutscene
        // Needed where writtenBack proves too little. Enemy 99901 is expected with lvl 1, and that
        // text would be found even if the repeated entry with lvl 2 had stayed, so the row names
        // the second entry here. Null skips the check.
        const char* notWrittenBack = nullptr;  // what the document no longer holds in any form
    };
    // Closes a document: the flag is its last member and the brace ends the object. Where
    // writtenBack carries it too, the corrected value has to stand right before the flag, with
    // nothing added in between.
    const std::string fresh = R"("fresh":false})";
    // A number past an end goes to that end: facility level 99 becomes 3 and -5 becomes 1. A limit
    // can hang on a neighbour: "left" 9 with "total" 4 becomes 4, and an endless UpgradeTimeLeft
    // is held to its UpgradeTime of 30. A NaN timer becomes 0, or -1 for the cooldowns of enemies
    // and deposits, while Infinity goes to the upper limit, 90 for enemy 99903. Of entries with
    // the same id the first stays. One known half of the map pair mends the other: 300 with id 1
    // becomes 100 with id 1.
    const Case cases[] = {
        {"an unknown map id on a known map", "MapsModelSave", R"({"map":100,"mapId":999,)" + fresh,
         R"({"map":100,"mapId":1,)" + fresh, "MapsModelSave holds values out of range; brought to the nearest sane ones: \"mapId\" 999 -> 1"},
        {"an unknown map with a known id", "MapsModelSave", R"({"map":300,"mapId":1,)" + fresh,
         R"({"map":100,"mapId":1,)" + fresh, "\"map\" 300 -> 100"},
        {"no configured map at all", "MapsModelSave", R"({"map":999,"mapId":-1,)" + fresh, R"({"map":100,"mapId":1,)" + fresh,
         "MapsModelSave cannot be read (its map 999 and map id -1 are not configured); it is kept as MapsModelSave.jsf.bad", true},
        {"campfire and storage levels", "MapFacilitiesModelSave",
         R"({"facilities":[{"type":1,"lvl":-5},{"type":3,"lvl":99},{"type":6,"lvl":2147483647},{"type":4,"lvl":0}],)" + fresh,
         R"({"facilities":[{"type":1,"lvl":1},{"type":3,"lvl":3},{"type":6,"lvl":5},{"type":4,"lvl":1})",
         "MapFacilitiesModelSave holds values out of range; brought to the nearest sane ones: \"lvl\" -5 -> 1, \"lvl\" 99 -> 3, "
         "\"lvl\" 2147483647 -> 5, \"lvl\" 0 -> 1"},
        {"deposit stock, level and cooldown", "MapDepositesModelSave",
         R"({"deposites":[{"id":9901,"type":1,"lvl":-3,"resources":[{"type":1,"max":25,"cur":1000},{"type":2,"max":-4,"cur":-5}],"cd":"NaN","zone":0}],)" +
             fresh,
         R"({"id":9901,"type":1,"lvl":0,"resources":[{"type":1,"max":25,"cur":25},{"type":2,"max":0,"cur":0}],"cd":-1.0,"zone":0})",
         "MapDepositesModelSave holds values out of range", false, true},
        {"a deposit in a zone the map does not have", "MapDepositesModelSave",
         R"({"deposites":[{"id":9902,"type":1,"lvl":1,"resources":[{"type":1,"max":25,"cur":5}],"cd":-1.0,"zone":99}],)" + fresh,
         R"({"id":9902,"type":1,"lvl":1,"resources":[{"type":1,"max":25,"cur":5}],"cd":-1.0,"zone":4})",
         "MapDepositesModelSave holds values out of range; brought to the nearest sane ones: \"zone\" 99 -> 4", false, true},
        {"enemy levels and cooldowns", "MapEnemiesModellSave",
         R"({"enemies":[{"id":99901,"lvl":2147483647,"cd":"NaN"},{"id":99902,"lvl":-4,"cd":"-Infinity"},{"id":99903,"lvl":3,"cd":"Infinity"}],)" + fresh,
         R"({"id":99901,"lvl":10,"cd":-1.0},{"id":99902,"lvl":0,"cd":-1.0},{"id":99903,"lvl":3,"cd":)",
         "MapEnemiesModellSave holds values out of range; brought to the nearest sane ones: \"lvl\" 2147483647 -> 10, \"cd\" NaN -> -1, "
         "\"lvl\" -4 -> 0, \"cd\" -Infinity -> -1, \"cd\" Infinity -> 90",
         false, true, "Infinity"},
        {"souls of a zone without souls and endless cooldowns", "MapSoulsModelSave",
         R"({"souls":[{"id":99,"cd":20},{"id":1,"cd":"Infinity"},{"id":2,"cd":"NaN"}],)" + fresh, R"({"souls":[{"id":1,"cd":)",
         "MapSoulsModelSave holds values out of range; brought to the nearest sane ones: \"id\" 99 -> left out, \"cd\" Infinity -> ",
         false, true, "\"id\":99"},
        {"slime wave and timings", "MapSlimesModelSave",
         R"({"idx":-5,"reward":false,"time":{"timer":"NaN","total":-3,"group":0.0,"debuff":"Infinity"},)"
         R"("attack":{"active":false,"toSpawn":-2,"total":4,"left":9,"portals":[],"slimes":[]},)" + fresh,
         R"({"idx":1,"reward":false,"time":{"timer":0.0,"total":0.0,"group":0.0,"debuff":60.0},)"
         R"("attack":{"active":false,"toSpawn":0,"total":4,"left":4,"portals":[],"slimes":[]},)" + fresh,
         "MapSlimesModelSave holds values out of range; brought to the nearest sane ones: \"idx\" -5 -> 1, \"timer\" NaN -> 0, "
         "\"total\" -3 -> 0, \"debuff\" Infinity -> 60, \"toSpawn\" -2 -> 0, \"left\" 9 -> 4",
         false, true},
        {"an enemy recorded twice", "MapEnemiesModellSave",
         R"({"enemies":[{"id":99901,"lvl":1,"cd":-1.0},{"id":99901,"lvl":2,"cd":-1.0}],)" + fresh, R"({"id":99901,"lvl":1,"cd":-1.0})",
         "MapEnemiesModellSave holds values out of range; brought to the nearest sane ones: \"id\" 99901 -> left out", false, true,
         R"({"id":99901,"lvl":2)"},
        {"a survivor twice, abilities repeated, unknown or past their top, a campfire level the campfire lacks", "SurvivorsModelSave",
         R"({"survivors":[{"Id":0,"State":2,"Level":1,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,)"
         R"("Abilities":[{"Type":1,"Level":99},{"Type":1,"Level":3},{"Type":7,"Level":2}]},)"
         R"({"Id":0,"State":2,"Level":5,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]}],"campfire":11,)" + fresh,
         R"("Abilities":[{"Type":1,"Level":25},)",
         "SurvivorsModelSave holds values out of range; brought to the nearest sane ones: \"campfire\" 11 -> 10, \"Id\" 0 -> left out, "
         "\"Abilities.Type\" 1 -> left out",
         false, true, R"("Level":5)"},
        {"craft slots and recipes the refinery does not have, twice, and a craft far longer than its recipe", "ResourcesCraftingModelSave",
         R"({"refinery":{"IsFeatureUnlocked":true,"CraftSlots":[)"
         R"({"ID":0,"Unlocked":true,"HasReceiptsInUse":true,"ReceiptdInfo":{"ReceiptID":1,"CraftInProgress":true,"TimeTotal":3e7,"TimeLeft":3e7}},)"
         R"({"ID":0,"Unlocked":true,"HasReceiptsInUse":false,"ReceiptdInfo":{"ReceiptID":-1,"CraftInProgress":false,"TimeTotal":0.0,"TimeLeft":0.0}},)"
         R"({"ID":99,"Unlocked":true,"HasReceiptsInUse":false,"ReceiptdInfo":{"ReceiptID":-1,"CraftInProgress":false,"TimeTotal":0.0,"TimeLeft":0.0}}],)"
         R"("Receipts":[{"ID":1,"Unlocked":true},{"ID":1,"Unlocked":true},{"ID":999,"Unlocked":true}],"LastUnlockedOrderID":0},)"
         R"("workbench":{"IsFeatureUnlocked":false,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},)" + fresh,
         R"("ReceiptdInfo":{"ReceiptID":1,"CraftInProgress":true,"TimeTotal":8.0,"TimeLeft":7.)",
         "ResourcesCraftingModelSave holds values out of range; brought to the nearest sane ones: \"CraftSlots.ID\" 0 -> left out, "
         "\"CraftSlots.ID\" 99 -> left out, \"Receipts.ID\" 1 -> left out",
         false, false, R"("ID":99,)"},
        {"an observatory upgrade timed at a year", "ObservatoryModelSave", R"({"lvl":1,"timer":31536000.0,)" + fresh, R"({"lvl":1,"timer":)",
         "ObservatoryModelSave holds values out of range; brought to the nearest sane ones: \"timer\" 31536000 -> ", false, false, "E+7"},
        {"thousands of live slimes for a wave of nine, one nowhere on the map", "MapSlimesModelSave", [] {
             // The first slime stands at x NaN. No position is nearest to that, so the entry is
             // left out instead of mended, and the row also demands that "NaN" is gone from the
             // written document.
             std::string slimes = R"({"zone":1,"type":0,"pos":{"x":"NaN","y":0.0,"z":1.0},"hp":10.0,"valid":true})";
             // Together with the first one this makes 3001 slimes. The log must say 3000 entries
             // -> 9, so the entry without a position has to go before the rest are counted and
             // cut.
             for (int i = 0; i < 3000; ++i) slimes += R"(,{"zone":1,"type":0,"pos":{"x":1.0,"y":0.0,"z":1.0},"hp":10.0,"valid":true})";
             // The flag is spelled out because the lambda captures nothing and cannot use the
             // local string `fresh`. "total" is 9, the same number the list of slimes is cut to.
             return R"({"idx":1,"reward":false,"time":{"timer":0.0,"total":0.0,"group":0.0,"debuff":0.0},)"
                    R"("attack":{"active":false,"toSpawn":0,"total":9,"left":9,"portals":[],"slimes":[)" + slimes + R"(]},"fresh":false})";
         }(),
         R"("idx":1,)",
         "MapSlimesModelSave holds values out of range; brought to the nearest sane ones: \"slimes.pos\" NaN,0,1 -> left out, "
         "\"slimes\" 3000 entries -> 9",
         false, true, "NaN"},
        {"a survivor level and experience past all that the ability upgrades give", "SurvivorsModelSave",
         R"({"survivors":[{"Id":0,"State":2,"Level":1000000000,"CurrentExperience":1000000000000000,"IsAssigned":false,"AssignedResource":0,"Abilities":[]}],"campfire":1,)" +
             fresh,
         R"({"survivors":[{"Id":0,"State":2,"Level":)",
         "SurvivorsModelSave holds values out of range; brought to the nearest sane ones: \"Level\" 1000000000 -> ", false, true,
         "1000000000"},
        {"a wave count at the top of an int", "MapSlimesModelSave",
         R"({"idx":2147483647,"reward":false,"time":{"timer":100.0,"total":150.0,"group":0.0,"debuff":0.0},)"
         R"("attack":{"active":false,"toSpawn":0,"total":0,"left":0,"portals":[],"slimes":[]},)" + fresh,
         R"({"idx":2102401,)", "MapSlimesModelSave holds values out of range; brought to the nearest sane ones: \"idx\" 2147483647 -> 2102401",
         false, true},
        {"portals of a group no wave has, a million slimes a group, one at the float's end", "MapSlimesModelSave",
         R"({"idx":1,"reward":false,"time":{"timer":30.0,"total":60.0,"group":5.0,"debuff":0.0},)"
         R"("attack":{"active":true,"toSpawn":1000000,"total":2147483647,"left":2147483647,"portals":[)"
         R"({"zone":1,"pos":{"x":0.0,"y":0.0,"z":0.0},"gen":{"id":999,"count":1000000},"valid":true},)"
         R"({"zone":1,"pos":{"x":3.4e38,"y":0.0,"z":"-Infinity"},"gen":{"id":1,"count":1000000},"valid":true}],"slimes":[]},)" + fresh,
         R"("idx":1,)",
         "MapSlimesModelSave holds values out of range; brought to the nearest sane ones: \"toSpawn\" 1000000 -> 3, \"total\" 2147483647 -> 9, "
         "\"left\" 2147483647 -> 9, \"gen.id\" 999 -> left out, \"count\" 1000000 -> 3, \"portals.pos\" ",
         false, true, "1000000"},
        {"a temple upgrade timed at a year", "LostTempleModelSave", R"({"lvl":1,"timer":31536000.0,)" + fresh, R"({"lvl":1,"timer":)",
         "LostTempleModelSave holds values out of range; brought to the nearest sane ones: \"timer\" 31536000 -> ", false, false, "E+7"},
        {"craft-upgrade nodes bought twice and thousands the tree lacks", "CraftUpgradesModelSave", [] {
             // A node that the tree has, bought twice. The repeat is reported in its own words,
             // "twice -> once", and a single campfire_2 must stand at the head of the written
             // list.
             std::string ids = R"({"Id":"campfire_2"},{"Id":"campfire_2"})";
             // An unknown id is not dropped for being unknown: gone_0 is expected to stay while
             // gone_35 has to go, so it is the length of the list that is held. The search for
             // "gone_35" also catches gone_350 to gone_359.
             for (int i = 0; i < 3000; ++i) ids += R"(,{"Id":"gone_)" + std::to_string(i) + R"("})";
             return R"({"upgrades":[)" + ids + R"(],"posX":0.0,"posY":0.0,"fresh":false})";
         }(),
         R"({"upgrades":[{"Id":"campfire_2"},{"Id":"gone_0"},)",
         "CraftUpgradesModelSave holds values out of range; brought to the nearest sane ones: \"upgrades\" campfire_2 twice -> once, "
         "\"upgrades\" gone_35 -> left out",
         false, false, "gone_35"},
        {"carousel boosts", "RewardedCarouselModelSave",
         R"({"stats":{"GatherSpeedBonusTime":"NaN","GatherSpeedMultiplier":-2,"MoveSpeedBonusTime":"-Infinity","MoveSpeedMultiplier":1.5,"HealSpeedBonusTime":-7,"HealSpeedMultiplier":"NaN"},)" +
             fresh,
         R"({"stats":{"GatherSpeedBonusTime":0.0,"GatherSpeedMultiplier":0.0,"MoveSpeedBonusTime":0.0,"MoveSpeedMultiplier":1.5,"HealSpeedBonusTime":0.0,"HealSpeedMultiplier":0.0},)" +
             fresh,
         "RewardedCarouselModelSave holds values out of range; brought to the nearest sane ones: \"GatherSpeedBonusTime\" NaN -> 0"},
        {"mission progress past its target", "MissionsModelSave",
         R"({"cur_miss":{"id":3,"type":1,"params":{"target":1,"current":5,"complete":false},"uniq_values":{"id":-1,"value":"NaN"}},"seq":{"is_comp":false,"number":-2,"missions":[4,-1],"comp_missions":[]},)" +
             fresh,
         // The mission list's re-check then restarts the mission its list does not hold.
         R"("value":0.0}},"seq":{"is_comp":false,)",
         "MissionsModelSave holds values out of range; brought to the nearest sane ones: \"current\" 5 -> 1"},
        {"tutorials the game does not have", "TutorialModelSave",
         R"({"active":999,"fin":[{"TutorialType":1},{"TutorialType":999},{"TutorialType":1}],"cin_finish":false,"dial_dis":false,"speed_up":false,)" +
             fresh,
         R"("fin":[{"TutorialType":1}],)",
         "TutorialModelSave holds values out of range; brought to the nearest sane ones: \"active\" 999 -> 0, \"TutorialType\" 999 -> left out, "
         "\"TutorialType\" 1 -> left out",
         false, false, "999"},
        {"a wallet beyond anything earned", "StorageModelSave", R"({"stor":{"3":15.0,"1":1e300},)" + fresh,
         R"({"stor":{"3":15.0,"1":9.007199254740992E+15},)" + fresh,
         "StorageModelSave holds values out of range; brought to the nearest sane ones: \"stor\" 1e+300 -> 9007199254740992"},
        {"a stock beyond anything gathered", "ResourcesModelSave",
         R"({"raw_res":[{"assign":[],"type":1,"stype":0,"amt":1e300,"unlock":true}],"ref_res":[],"item_res":[],)" + fresh,
         R"({"assign":[],"type":1,"stype":0,"amt":9.007199254740992E+15,"unlock":true})",
         "ResourcesModelSave holds values out of range; brought to the nearest sane ones: \"amt\" 1e+300 -> 9007199254740992"},
        {"pickaxe levels, counts and timers", "PickaxeModelSave",
         R"({"loc":-3,"battle":{"CurrentBossIndex":-1,"BossCooldownLeft":500,"BossCooldownTotal":60,"PlayerInventory":[{"Item":4,"SlotType":1,"ItemRarity":0,"Level":-2,"ItemStats":[{"Stat":1,"Value":"NaN"}]}],"AttemptsForCurrentBoss":-1},"loot":{"LootIndex":-1,"PlayerLevel":0,"PickaxeLevel":-7,"UpgradeTimeLeft":"Infinity","UpgradeTime":30},)" +
             fresh,
         // The timers run from the first frame, in the expedition or not: 60 and 30 less the boot's frames.
         R"("BossCooldownTotal":60.0,"PlayerInventory":[{"Item":4,"SlotType":1,"ItemRarity":0,"Level":1,"ItemStats":[{"Stat":1,"Value":0.0}]}],"AttemptsForCurrentBoss":0},"loot":{"LootIndex":0,"PlayerLevel":1,"PickaxeLevel":1,"UpgradeTimeLeft":29.)",
         "PickaxeModelSave holds values out of range; brought to the nearest sane ones: \"loc\" -3 -> 1"},
        {"gear levels and slots holding gear not owned", "GachaItemsModelSave",
         R"({"slots":[{"type":1,"busy":true,"item_id":77},{"type":2,"busy":false,"item_id":5}],"items":[{"uniq_id":5,"id":"Helmet","lvl":-1,"points":"NaN","benefits":[2,-3],"new":false}],"last_benefit":-2,)" +
             fresh,
         // A kind "GachaItems" does not hold stays saved in its slot (said below).
         R"({"slots":[{"type":1,"busy":false,"item_id":-1},{"type":2,"busy":true,"item_id":5},)",
         "GachaItemsModelSave holds values out of range; brought to the nearest sane ones: \"last_benefit\" -2 -> 0, \"lvl\" -1 -> 1"},
        {"loot boxes opened", "GachaLootBoxesModelSave", R"({"opened":-4,)" + fresh, R"({"opened":0,)" + fresh,
         "GachaLootBoxesModelSave holds values out of range; brought to the nearest sane ones: \"opened\" -4 -> 0"},
        {"shop counts and timers", "ShopModelSave",
         R"({"free":[{"OfferId":"a","State":-1,"TimeLeftToAvailable":"NaN","RewardedLeft":-2}],"limited":[{"OfferId":"b","PurchasedCount":-9}],"daily":{"ActiveOffers":[],"TimeLeftToNextOffers":"-Infinity","Index":-1},"purchased":[-5,2],)" +
             fresh,
         // The shipped free offers join the list behind the saved one.
         R"({"free":[{"OfferId":"a","State":0,"TimeLeftToAvailable":0.0,"RewardedLeft":0},)"
         R"({"OfferId":"FREE_CHEST","State":0,"TimeLeftToAvailable":0.0,"RewardedLeft":0}],"limited":[{"OfferId":"b","PurchasedCount":0}],"daily":{"ActiveOffers":[],"TimeLeftToNextOffers":0.0,"Index":0},"purchased":[2],)",
         "ShopModelSave holds values out of range; brought to the nearest sane ones: \"State\" -1 -> 0"},
        {"the campfire level analytics sends", "AnalyticsModelSave",
         R"({"campfire":-3,"ads":{"HasAdsInprogress":false,"AdsPlacement":null},)" + fresh, R"({"campfire":1,)",
         "AnalyticsModelSave holds values out of range; brought to the nearest sane ones: \"campfire\" -3 -> 1"},
    };
    testsupport::AllowLog(R"(GACHA :: the saved item 5 is of a kind "Helmet")");
    for (const auto& c : cases) {
        // The checks below are the same lines for all rows, so a failure message needs this text
        // to tell which row it belongs to.
        SCOPED_TRACE(c.what);
        // Built anew for each row, so that the saves and log lines of one row cannot satisfy or
        // spoil the checks of the next.
        EconomyGame setup;
        setup.saves[c.record] = c.document;
        auto game = setup.Boot();
        // An ASSERT leaves the whole test, so the rows after a failed boot are not run. The EXPECT
        // checks below let the loop go on.
        ASSERT_TRUE(game->StartSequenceFinished());
        // Holds for the map rows as well: whether the saved pair was mended or kept aside, the
        // game must end up on map 1.
        EXPECT_EQ(game->Model<MapsModel>().CurrentMapID(), 1);
        EXPECT_GE(game->Model<MapFacilitiesModel>().CampfireLevel(), 1);
        // Has to come before Quit. A model that starts with the island would otherwise not have
        // taken up its record yet, and there would be no correction to find in the log or on disk.
        if (c.onTheIsland) game->Advance(8.5);
        // The checks on disk below read what the game leaves behind when it quits, so they cannot
        // move above this line.
        game->Game().Quit();
        int lines = 0;
        std::string said;
        // Collects the correction lines of this record alone. Other records may log theirs in the
        // same boot without being counted.
        for (const auto& line : game->LogLines())
            if (line.find(std::string(c.record) + " holds values out of range") != std::string::npos) {
                ++lines;
                said += line + "\n";
            }
        // The collected lines are printed on failure, which shows what was corrected instead of
        // the expected text.
        EXPECT_TRUE(game->Logged(c.logged)) << said;
        // At most one, not exactly one: the row kept aside logs "cannot be read" in place of a
        // correction. The row with thousands of slimes shows why the bound matters, as a line per
        // entry would flood the log.
        EXPECT_LE(lines, 1) << "once per document";
        EXPECT_TRUE(game->SaveOnDisk(c.record).Contains(c.writtenBack)) << game->SaveOnDisk(c.record);
        if (c.notWrittenBack) {
            EXPECT_FALSE(game->SaveOnDisk(c.record).Contains(c.notWrittenBack)) << game->SaveOnDisk(c.record);
        }
        // ReadWholeFile gives an empty optional when there is no such file, which is the expected
        // result for the rows that are mended in place.
        const auto aside = FileSystem::ReadWholeFile(game->DataDir() / "QV" / "Saves" / (std::string(c.record) + ".jsf.bad"));
        EXPECT_EQ(aside.has_value(), c.keptAside);
        if (aside) {
            // The file on disk is encoded and must be decoded before it is compared. The whole
            // text has to match, since the copy is meant to keep the player's damaged document as
            // it was and not a corrected one.
            EXPECT_EQ(TextEncoding::DecodeDocument(*aside), c.document);
        }
    }
}

// The "fresh" flag is part of the document and may be as damaged as the rest: a record that
// calls itself fresh, holding values no play can leave, is brought back the same and written so.
TEST(SaveRanges, ARecordThatCallsItselfFreshIsHeldToTheSameRanges) {
    // Broad on purpose: this test is about the written values, so it accepts whatever corrections
    // are listed after the record's name.
    testsupport::AllowLog(R"(.* holds values out of range; .*)");
    testsupport::AllowLog(R"(FACILITIES :: the campfire level was asked before a campfire was on the map)");
    // Used where the written number may lie anywhere in a range, for instance because a timer runs
    // on before the game quits.
    struct Bound {
        const char* key;
        // Both ends belong to the range, so equal ends demand one exact value: {"opened", 0, 0}
        // accepts 0 and nothing else.
        double lo, hi;  // the configured range
    };
    struct Case {
        const char* record;
        std::string document;  // up to the "fresh" flag, which is true
        // Searched for as plain text, so a piece carries enough around its number to be
        // unmistakable. A bare 99 would also be found in the deposit id 9901, while "zone":99 is
        // not.
        std::vector<std::string> gone;  // what the written document no longer holds
        std::vector<Bound> bounds;
        bool onTheIsland = false;
    };
    // Many values repeat those of the first table, so that a true flag is the main difference. A
    // row can leave `gone` or `bounds` empty when the general checks in the loop or the other list
    // cover it.
    const Case cases[] = {
        // The longest wave cooldown is 600 s, the longest campfire freeze 60 s.
        {"MapSlimesModelSave",
         R"({"idx":1,"reward":false,"time":{"timer":2147483008,"total":150.0,"group":0.0,"debuff":2147483648},)"
         R"("attack":{"active":false,"toSpawn":0,"total":0,"left":0,"portals":[],"slimes":[]},)",
         {},
         {{"timer", 0, 600}, {"debuff", 0, 60}},
         true},
        {"GachaLootBoxesModelSave", R"({"opened":-58,)", {"-58"}, {{"opened", 0, 0}}},
        {"GachaItemsModelSave", R"({"slots":[],"items":[],"last_benefit":-2,)", {}, {{"last_benefit", 0, 0}}},
        {"TutorialModelSave",
         R"({"active":0,"fin":[{"TutorialType":1},{"TutorialType":31536000}],"cin_finish":false,"dial_dis":false,"speed_up":false,)",
         {"31536000"},
         {}},
        {"MissionsModelSave",
         R"({"cur_miss":{"id":3,"type":1,"params":{"target":1,"current":5,"complete":false},"uniq_values":{"id":-1,"value":"NaN"}},)"
         R"("seq":{"is_comp":false,"number":-2,"missions":[4,-1],"comp_missions":[]},)",
         {"\"number\":-2", "-1]"},
         {{"current", 0, 1}}},
        {"MapSoulsModelSave", R"({"souls":[{"id":99,"cd":20},{"id":1,"cd":"Infinity"}],)", {"\"id\":99"}, {}, true},
        {"MapDepositesModelSave",
         R"({"deposites":[{"id":9901,"type":1,"lvl":-3,"resources":[{"type":1,"max":25,"cur":1000}],"cd":"NaN","zone":99}],)",
         {"\"lvl\":-3", "\"cur\":1000", "\"zone\":99"},
         {},
         true},
        {"MapEnemiesModellSave",
         R"({"enemies":[{"id":99902,"lvl":1,"cd":-1.0},{"id":99901,"lvl":2,"cd":"Infinity"},{"id":99902,"lvl":3,"cd":-1.0}],)",
         {R"({"id":99902,"lvl":3)"},
         {},
         true},
        {"MapsModelSave", R"({"map":100,"mapId":999,)", {"999"}, {{"mapId", 1, 1}}},
        // The picks a fresh wallet gets come on top of what the document says: the cap holds for both.
        {"StorageModelSave", R"({"stor":{"3":3.4e38},)", {}, {{"3", 15, 9007199254740992.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EconomyGame setup;
        // Completes the document, which ends in a comma for this reason. Being fresh must not let
        // the record skip the range checks.
        setup.saves[c.record] = c.document + R"("fresh":true})";
        auto game = setup.Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
        if (c.onTheIsland) game->Advance(8.5);
        game->Game().Quit();
        EXPECT_TRUE(game->Logged(std::string(c.record) + " holds values out of range"));
        const std::string written = game->SaveOnDisk(c.record).Text();
        // The flag must have turned to false in the saved document, although it was true in the
        // one loaded.
        EXPECT_NE(written.find(R"("fresh":false})"), std::string::npos) << written;
        // Checked for all rows, also those that name no such value in `gone`. The endless cooldown
        // of soul 1 is caught by the search for "Infinity" alone, since that row gives no bounds.
        EXPECT_EQ(written.find("NaN"), std::string::npos) << written;
        EXPECT_EQ(written.find("Infinity"), std::string::npos) << written;
        for (const auto& gone : c.gone) EXPECT_EQ(written.find(gone), std::string::npos) << gone << " in " << written;
        for (const auto& b : c.bounds) {
            // Reads the number back from the written text. For the slimes, "timer" came in as
            // 2147483008 and must now lie between 0 and 600, and "debuff" between 0 and 60.
            const double v = testsupport::WrittenNumber(written, b.key);
            EXPECT_GE(v, b.lo) << b.key << " in " << written;
            EXPECT_LE(v, b.hi) << b.key << " in " << written;
        }
    }
}

// Counts at the top of an int in a save: the slimes still to come over 2^31 - 1 groups are
// counted without a step per group or a wrap below 0, and a survivor at the last level an int
// holds looks for no level after it (UndefinedBehaviorSanitizer stops the test otherwise).
TEST(SaveRanges, CountsAtTheTopOfAnIntNeitherOverflowNorWrap) {
    testsupport::AllowLog(R"(SLIMES :: .*)");
    testsupport::AllowLog(R"(.* holds values out of range; .*)");
    const std::string fresh = R"("fresh":false})";
    EconomyGame setup;
    // All three counts are 2147483647, the largest 32-bit int, so adding even 1 to one of them in
    // int arithmetic would overflow. The attack is active and has a portal, so the wave is under
    // way when the game resumes.
    setup.saves["MapSlimesModelSave"] =
        R"({"idx":1,"reward":false,"time":{"timer":30.0,"total":60.0,"group":0.0,"debuff":0.0},)"
        R"("attack":{"active":true,"toSpawn":2147483647,"total":2147483647,"left":2147483647,)"
        R"("portals":[{"zone":1,"pos":{"x":0.0,"y":0.0,"z":0.0},"gen":{"id":0,"count":3},"valid":true}],"slimes":[]},)" + fresh;
    // Asking for the level after this one as Level + 1 would overflow a signed int, which is
    // undefined behaviour in C++.
    setup.saves["SurvivorsModelSave"] =
        R"({"survivors":[{"Id":0,"State":2,"Level":2147483647,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]}],"campfire":1,)" +
        fresh;
    auto game = setup.Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    // Lets the island's models start and run with these counts. Reading the documents alone would
    // not exercise the counting that takes place during play.
    game->Advance(8.5);
    game->Game().Quit();
    const auto slimes = game->SaveOnDisk("MapSlimesModelSave");
    // Only the sign is checked, not the amount. A wrapped count would typically be written as a
    // negative number, and this search finds the minus sign right after the key.
    EXPECT_FALSE(slimes.Contains(R"("left":-)")) << slimes;
    const auto survivors = game->SaveOnDisk("SurvivorsModelSave");
    EXPECT_FALSE(survivors.Contains(R"("Level":-)")) << survivors;
}

// Replaces the first `from` after `after` in a shipped document; the test fails if it is not there.
std::string Damaged(const std::string& document, const std::string& after, const std::string& from, const std::string& to) {
    // A document that cannot be read becomes an empty text. Nothing is found in it then, so the
    // check below reports it together with the document's name.
    std::string text = FileSystem::ReadWholeFile(Game::DefaultContentDir() / "Json" / document).value_or("");
    // If `after` is missing, the inner find gives npos, and a search that starts at npos finds
    // nothing either. One check therefore covers both texts.
    const auto at = text.find(from, text.find(after));
    EXPECT_NE(at, std::string::npos) << document << ": " << from;
    // The EXPECT above does not stop the function, and std::string::replace throws for a position
    // past the end, so the edit must be skipped when nothing was found.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Content out of range (a negative stock or level, a region the game does not have, a second
// region under one id) is logged and brought to a sane value before any record takes it.
TEST(SaveRanges, ContentOutOfRangeNeverReachesASave) {
    testsupport::ExpectLog(R"(DEPOSITS :: Herbs #\d+ in zone \d+ has a stock of \d+)");
    EconomyGame setup;
    std::string maps = FileSystem::ReadWholeFile(Game::DefaultContentDir() / "Json" / "MapsConfig.json").value_or("");
    // The last closing bracket is taken as the end of the list of maps. The ASSERT matters because
    // inserting at npos would throw.
    const auto last = maps.rfind(']');
    ASSERT_NE(last, std::string::npos);
    // The text starts with a comma because it follows the last shipped entry. Type "999" names no
    // map, and id 1 comes a second time, so the entry that stands earlier in the list has to win.
    maps.insert(last, R"(, {"MapID": 7, "MapType": "999"}, {"MapID": 1, "MapType": "Forest"})");
    setup.content["Json/MapsConfig.json"] = maps;
    // Both levels are negative and the highest lies below the first. The searched text spans a
    // line break and its indent, so it depends on the layout of the shipped file as well as on its
    // values.
    setup.content["Json/MapDataFacilities_1.json"] =
        Damaged("MapDataFacilities_1.json", "\"Storage\"", "\"StartLevel\": 1,\n      \"MaxLevel\": 3", "\"StartLevel\": -3,\n      \"MaxLevel\": -5");
    // Turns the A of the first DepositCapacity formula after "Herbs" from 12 to -12, which makes
    // the computed stock negative.
    setup.content["Json/MapDataDeposites_1.json"] =
        Damaged("MapDataDeposites_1.json", "\"Herbs\"", "\"FormulaType\": \"DepositCapacity\",\n    \"A\": 12,", "\"FormulaType\": \"DepositCapacity\",\n    \"A\": -12,");
    auto game = setup.Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    EXPECT_EQ(game->Model<MapsModel>().CurrentMapID(), 1);
    game->Advance(8.5);
    game->Game().Quit();

    EXPECT_TRUE(game->Logged("MAPS :: \"MapsConfig\" entry [7] - 999 names no map the game has; it is left out"));
    EXPECT_TRUE(game->Logged("MAPS :: \"MapsConfig\" entry [1] - Forest repeats an earlier map id; it is left out"));
    // -3 and -5 both end at 0, so the range stays in order and is merely empty.
    EXPECT_TRUE(game->Logged("FACILITIES :: map 1 configures Storage with levels -3 to -5; it goes from 0 to 0"));
    EXPECT_TRUE(game->Logged("DEPOSITS :: the content gives Herbs #"));
    EXPECT_TRUE(game->SaveOnDisk("MapsModelSave").Contains(R"({"map":100,"mapId":1,)")) << game->SaveOnDisk("MapsModelSave");
    // Level 0 is right here, unlike in the first test, where a facility saved at 0 comes back as
    // 1. The broken content leaves Storage no level above 0, and type 3 is held to that.
    EXPECT_TRUE(game->SaveOnDisk("MapFacilitiesModelSave").Contains(R"({"type":3,"lvl":0})")) << game->SaveOnDisk("MapFacilitiesModelSave");
    const auto deposits = game->SaveOnDisk("MapDepositesModelSave");
    // The stock and its limit must both be 0. The two checks after it look through the whole
    // document, so no other deposit may hold a negative amount either.
    EXPECT_TRUE(deposits.Contains(R"("max":0,"cur":0)")) << deposits;
    EXPECT_FALSE(deposits.Contains(R"("max":-)")) << deposits;
    EXPECT_FALSE(deposits.Contains(R"("cur":-)")) << deposits;
    EXPECT_FALSE(game->SaveOnDisk("MapFacilitiesModelSave").Contains(R"("lvl":-)"));
}

}  // namespace
}  // namespace campfire
