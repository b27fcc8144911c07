#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "shop/offers/ShopFreeOffer.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

using testsupport::WrittenNumber;

// A free offer's reload timer, its videos and the rotation's timer that no reload can leave
// (NaN, an infinity, a time far past the 8 h reload, a video count at the top of an int) are
// brought back at boot and written back so, whether the record calls itself fresh or not: the
// flag is part of the document and may be as damaged as the rest.
TEST(ShopSaves, TimersAndVideosNoReloadCanLeaveAreBroughtBackAndWrittenSoWhateverTheFreshFlagSays) {
    struct Case {
        const char* value;
        bool capped;  // the reload timer at the full reload (less the boot's frames), else 0
    };
    const Case values[] = {{"\"NaN\"", false}, {"\"Infinity\"", true}, {"3.4e38", true}};
    for (const bool fresh : {false, true}) {
        for (const Case& c : values) {
            SCOPED_TRACE(std::string(c.value) + (fresh ? ", fresh" : ", not fresh"));
            testsupport::ExpectLog("ShopModelSave holds values out of range");
            testsupport::ScratchFolder scratch;
            TestGame::Options options;
            options.dataDir = scratch.Path() / "data";
            const std::string v = c.value;
            testsupport::PutSaveDocument(options.dataDir, "ShopModelSave",
                                         R"({"free":[{"OfferId":"FREE_CHEST","State":1,"TimeLeftToAvailable":)" + v +
                                             R"(,"RewardedLeft":2147483647}],"limited":[],"daily":{"ActiveOffers":[],"TimeLeftToNextOffers":)" + v +
                                             R"(,"Index":0},"purchased":[],"fresh":)" + (fresh ? "true}" : "false}"));
            auto game = TestGame::Boot(std::move(options));
            ASSERT_TRUE(game->StartSequenceFinished());
            game->Game().Quit();
            const std::string written = game->SaveOnDisk("ShopModelSave").Text();
            EXPECT_EQ(written.find("Infinity"), std::string::npos) << written;
            EXPECT_EQ(written.find("NaN"), std::string::npos) << written;
            EXPECT_NE(written.find(R"("fresh":false)"), std::string::npos) << written;
            const double reload = WrittenNumber(written, "TimeLeftToAvailable");
            EXPECT_LE(reload, ShopFreeOffer::kTimeToReloadFreeOffer) << written;
            EXPECT_NEAR(reload, c.capped ? ShopFreeOffer::kTimeToReloadFreeOffer : 0.0, 60.0) << written;
            EXPECT_EQ(WrittenNumber(written, "RewardedLeft"), 1.0) << "one video a reload: " << written;
            EXPECT_EQ(WrittenNumber(written, "TimeLeftToNextOffers"), 0.0) << written;
        }
    }
}

}  // namespace
}  // namespace campfire
