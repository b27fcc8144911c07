#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "shop/carousel/RewardedCarouselModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

using testsupport::WrittenNumber;

// A stored boost that no grant can leave (NaN, an infinity, a time or multiplier far past the
// configured one) is brought back at boot and written back so, whether the record calls itself
// fresh or not: the flag is part of the document and may be as damaged as the rest.
TEST(CarouselSaves, BoostsNoGrantCanLeaveAreBroughtBackAndWrittenSoWhateverTheFreshFlagSays) {
    struct Case {
        const char* value;
        bool capped;  // to the configured boost (its time less the boot's frames), else 0
    };
    const Case values[] = {{"\"NaN\"", false}, {"\"Infinity\"", true}, {"3.4e38", true}};
    const char* const times[] = {"GatherSpeedBonusTime", "MoveSpeedBonusTime", "HealSpeedBonusTime"};
    const char* const multipliers[] = {"GatherSpeedMultiplier", "MoveSpeedMultiplier", "HealSpeedMultiplier"};
    for (const bool fresh : {false, true}) {
        for (const Case& c : values) {
            SCOPED_TRACE(std::string(c.value) + (fresh ? ", fresh" : ", not fresh"));
            testsupport::ExpectLog("RewardedCarouselModelSave holds values out of range");
            testsupport::ScratchFolder scratch;
            TestGame::Options options;
            options.dataDir = scratch.Path() / "data";
            std::string document = R"({"stats":{)";
            for (int i = 0; i < 3; ++i)
                document += std::string(i ? "," : "") + "\"" + times[i] + "\":" + c.value + ",\"" + multipliers[i] + "\":" + c.value;
            document += std::string(R"(},"fresh":)") + (fresh ? "true}" : "false}");
            testsupport::PutSaveDocument(options.dataDir, "RewardedCarouselModelSave", document);
            auto game = TestGame::Boot(std::move(options));
            ASSERT_TRUE(game->StartSequenceFinished());
            auto& carousel = game->Model<RewardedCarouselModel>();
            const StatMultiplierBonus* configured[] = {carousel.GetStatBonus(eCarouselBonusType::GatherSpeed),
                                                       carousel.GetStatBonus(eCarouselBonusType::MoveSpeed),
                                                       carousel.GetStatBonus(eCarouselBonusType::HealSpeed)};
            game->Game().Quit();
            const std::string written = game->SaveOnDisk("RewardedCarouselModelSave").Text();
            EXPECT_EQ(written.find("Infinity"), std::string::npos) << written;
            EXPECT_EQ(written.find("NaN"), std::string::npos) << written;
            for (int i = 0; i < 3; ++i) {
                ASSERT_TRUE(configured[i]);
                const double time = WrittenNumber(written, times[i]);
                EXPECT_LE(time, configured[i]->BoostTime) << times[i] << " in " << written;
                EXPECT_NEAR(time, c.capped ? configured[i]->BoostTime : 0.0, 60.0) << times[i] << " in " << written;
                EXPECT_EQ(WrittenNumber(written, multipliers[i]), c.capped ? configured[i]->Multiplier : 0.0)
                    << multipliers[i] << " in " << written;
            }
        }
    }
}

}  // namespace
}  // namespace campfire
