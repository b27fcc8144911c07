#include <gtest/gtest.h>

#include <string>

#include "tests/world/EconomyGame.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

// A fresh boot and quit writes the records of the models the start sequence creates, in the
// save format, and none of the models nothing has used yet.
TEST(FreshBootSaves, TheStartSequenceCreatesTheResourcesAnalyticsAndShownWalletRecords) {
    EconomyGame setup;
    auto game = setup.Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    game->Game().Quit();

    // Raw, refined and item lists in the configured order; wood starts unlocked, and so do the
    // outputs of the free recipes (wood plank, torch).
    const int refined[] = {6, 7, 8, 9, 10, 11, 14, 15};
    const int items[] = {12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    std::string expected = R"({"raw_res":[)";
    for (int type = 1; type <= 5; ++type) {
        if (type > 1) expected += ",";
        expected += R"({"assign":[],"type":)" + std::to_string(type) + R"(,"stype":0,"amt":0.0,"unlock":)" +
                    (type == 1 ? "true" : "false") + "}";
    }
    auto list = [&](const char* key, const auto& types, int subtype) {
        expected += std::string("],\"") + key + "\":[";
        bool first = true;
        for (int type : types) {
            if (!first) expected += ",";
            first = false;
            expected += R"({"type":)" + std::to_string(type) + R"(,"stype":)" + std::to_string(subtype) +
                        R"(,"amt":0.0,"unlock":)" + (type == 6 || type == 16 ? "true" : "false") + "}";
        }
    };
    list("ref_res", refined, 1);
    list("item_res", items, 2);
    expected += R"(],"fresh":false})";
    EXPECT_EQ(game->SaveOnDisk("ResourcesModelSave"), expected);
    EXPECT_EQ(game->SaveOnDisk("AnalyticsModelSave"),
              R"({"campfire":1,"ads":{"HasAdsInprogress":false,"AdsPlacement":null},"fresh":false})");
    // The HUD shows the wallet at boot: its fresh record (the picks alone) follows.
    EXPECT_EQ(game->SaveOnDisk("StorageModelSave"), R"({"stor":{"3":15.0},"fresh":false})");
    // The navigation bar reads the campfire level at boot: the facilities' fresh record follows.
    EXPECT_EQ(game->SaveOnDisk("MapFacilitiesModelSave"), R"({"facilities":[],"fresh":false})");
}

}  // namespace
}  // namespace campfire
