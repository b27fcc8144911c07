#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "pickaxe/PickaxeModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

using testsupport::WrittenNumber;

// Cooldowns, upgrade times and a gear stat that no fight or upgrade can leave (NaN, an infinity,
// a time far past every configured one) are brought back at boot and written back so, whether
// the record calls itself fresh or not: the flag is part of the document and may be as damaged
// as the rest. The longest configured upgrade is 7200 s, the longest boss cooldown 1200 s.
TEST(PickaxeSaves, TimesNoFightOrUpgradeCanLeaveAreBroughtBackAndWrittenSoWhateverTheFreshFlagSays) {
    struct Case {
        const char* value;
        bool capped;      // to the longest configured time (less the boot's frames for what counts down), else 0
        bool statZeroed;  // a stat not finite is 0; a finite one is kept
    };
    const Case values[] = {{"\"NaN\"", false, true}, {"\"Infinity\"", true, true}, {"3.4e38", true, false}};
    for (const bool fresh : {false, true}) {
        for (const Case& c : values) {
            SCOPED_TRACE(std::string(c.value) + (fresh ? ", fresh" : ", not fresh"));
            testsupport::ExpectLog("PickaxeModelSave holds values out of range");
            testsupport::ScratchFolder scratch;
            TestGame::Options options;
            options.dataDir = scratch.Path() / "data";
            const std::string v = c.value;
            testsupport::PutSaveDocument(
                options.dataDir, "PickaxeModelSave",
                R"({"loc":1,"battle":{"CurrentBossIndex":1,"BossCooldownLeft":)" + v + R"(,"BossCooldownTotal":)" + v +
                    R"(,"PlayerInventory":[{"Item":19,"SlotType":4,"ItemRarity":1,"Level":3,"ItemStats":[{"Stat":2,"Value":)" + v +
                    R"(}]}],"AttemptsForCurrentBoss":0},"loot":{"LootIndex":2,"PlayerLevel":1,"PickaxeLevel":1,"UpgradeTimeLeft":)" + v +
                    R"(,"UpgradeTime":)" + v + R"(},"fresh":)" + (fresh ? "true}" : "false}"));
            auto game = TestGame::Boot(std::move(options));
            ASSERT_TRUE(game->StartSequenceFinished());
            game->Game().Quit();
            const std::string written = game->SaveOnDisk("PickaxeModelSave").Text();
            EXPECT_EQ(written.find("Infinity"), std::string::npos) << written;
            EXPECT_EQ(written.find("NaN"), std::string::npos) << written;
            EXPECT_NE(written.find(R"("fresh":false)"), std::string::npos) << written;
            EXPECT_EQ(WrittenNumber(written, "UpgradeTime"), c.capped ? 7200.0 : 0.0) << written;
            EXPECT_EQ(WrittenNumber(written, "BossCooldownTotal"), c.capped ? 1200.0 : 0.0) << written;
            EXPECT_NEAR(WrittenNumber(written, "UpgradeTimeLeft"), c.capped ? 7200.0 : 0.0, 60.0) << written;
            EXPECT_NEAR(WrittenNumber(written, "BossCooldownLeft"), c.capped ? 1200.0 : 0.0, 60.0) << written;
            EXPECT_LE(WrittenNumber(written, "UpgradeTimeLeft"), WrittenNumber(written, "UpgradeTime")) << written;
            EXPECT_LE(WrittenNumber(written, "BossCooldownLeft"), WrittenNumber(written, "BossCooldownTotal")) << written;
            EXPECT_EQ(WrittenNumber(written, "Value"), c.statZeroed ? 0.0 : 3.4e38) << written;
        }
    }
}

}  // namespace
}  // namespace campfire
