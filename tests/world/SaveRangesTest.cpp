#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "tests/world/EconomyGame.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/map/MapsModel.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;
using engine::platform::FileSystem;
using engine::platform::TextEncoding;

// A damaged or edited save, booted on the shipped content: each value out of its configured
// range is brought to the nearest sane one (one log line per document) and written back so; a
// record that names no configured map has no sane value and is kept aside for a fresh one.
TEST(SaveRanges, ValuesOutOfRangeAreBroughtBackThroughABootAndWrittenSo) {
    struct Case {
        const char* what;
        const char* record;
        std::string document;
        std::string writtenBack;  // what the record's document holds after the game quits (among entries the island adds)
        const char* logged;
        bool keptAside = false;
        bool onTheIsland = false;  // the record's model starts with the island, after the opening cutscene
    };
    const std::string fresh = R"("fresh":false})";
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EconomyGame setup;
        setup.saves[c.record] = c.document;
        auto game = setup.Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
        EXPECT_EQ(game->Model<MapsModel>().CurrentMapID(), 1);
        EXPECT_GE(game->Model<MapFacilitiesModel>().CampfireLevel(), 1);
        if (c.onTheIsland) game->Advance(8.5);
        game->Game().Quit();
        EXPECT_TRUE(game->Logged(c.logged));
        int lines = 0;
        for (const auto& line : game->LogLines()) lines += line.find(std::string(c.record) + " holds values out of range") != std::string::npos;
        EXPECT_LE(lines, 1) << "once per document";
        EXPECT_TRUE(game->SaveOnDisk(c.record).Contains(c.writtenBack)) << game->SaveOnDisk(c.record);
        const auto aside = FileSystem::ReadWholeFile(game->DataDir() / "QV" / "Saves" / (std::string(c.record) + ".jsf.bad"));
        EXPECT_EQ(aside.has_value(), c.keptAside);
        if (aside) {
            EXPECT_EQ(TextEncoding::DecodeDocument(*aside), c.document);
        }
    }
}

}  // namespace
}  // namespace campfire
