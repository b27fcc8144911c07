#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogWatch.h"
#include "tests/world/EconomyGame.h"
#include "tests/world/OversizedSaves.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

std::size_t Occurrences(const std::string& text, const std::string& key) {
    std::size_t count = 0;
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) ++count;
    return count;
}

// Arrays far past the configuration's sizes: the boot keeps no more entries than the
// configuration can produce, so the work a start and every later write does over them is
// bounded (their timing is a benchmark). Through the opening onto the island, then the quit's save.
TEST(OversizedSaves, EachArrayIsCappedToTheConfigurationsSizesThroughABootAndWrittenSo) {
    testsupport::AllowLog(R"(SAVES :: .* holds values out of range; .*)");
    testsupport::AllowLog(R"(SURVIVORS :: saved survivor \d+ is not in "SurvivorsList"; .*)");
    testsupport::AllowLog(R"(FACILITIES :: the campfire level was asked before a campfire was on the map)");
    testsupport::AllowLog(R"(SLIMES :: .*)");
    testsupport::AllowLog(R"(CRAFT UPGRADES :: .*)");
    constexpr std::size_t kEntries = 20000;
    for (const auto& c : oversized_saves::OversizedSaves(kEntries)) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(Occurrences(c.document, c.entryKey), kEntries);
        EconomyGame setup;
        setup.saves[c.record] = c.document;
        auto game = setup.Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
        game->Advance(8.5);  // the island's records load after the opening
        game->Game().Quit();
        const auto written = game->SaveOnDisk(c.record);
        ASSERT_TRUE(written.Exists());
        EXPECT_LE(Occurrences(written.Text(), c.entryKey), c.kept) << written.Text().substr(0, 400);
        EXPECT_TRUE(game->Logged(std::string(c.record) + " holds values out of range"));
    }
}

}  // namespace
}  // namespace campfire
