/*
 * Checks which doubles pass as a stored count and what a refused one leaves in the log. The first
 * test takes the bare yes-or-no rule through its edges; the second goes through the checking call,
 * which answers the same way and logs a warning only on refusal.
 */
#include <limits>

#include <gtest/gtest.h>

#include "base/utils/UsableCount.h"
#include "tests/support/LogCapture.h"

namespace campfire {
namespace {

// The rule the wallet and the resources share for every stored count.
TEST(UsableCount, FiniteAndNotBelowZeroOnly) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double count;
        bool usable;
    } cases[] = {
        {0.0, true},   {-0.0, true},  {1e-300, true}, {3.5, true},  {1e15, true},
        {-1e-9, false}, {-2.0, false}, {inf, false},   {-inf, false}, {std::numeric_limits<double>::quiet_NaN(), false},
    };
    // -0.0 compares equal to zero and passes, while -1e-9 fails: there is no tolerance below zero.
    for (const auto& c : cases) EXPECT_EQ(UsableCount::Is(c.count), c.usable) << c.count;
}

TEST(UsableCount, ARefusedCountIsOneWarningNamingTheOperation) {
    testsupport::ExpectLog(R"(STORAGE :: refused to take -\d+\.\d+ Coins)");
    testsupport::LogCapture log;
    EXPECT_TRUE(UsableCount::Check("STORAGE ::", "add", 2.0, "Coins", "counts are never negative"));
    // The log must still be empty here, so the single warning counted below can only come from the
    // refused call.
    EXPECT_EQ(log.CountAll(), 0);
    EXPECT_FALSE(UsableCount::Check("STORAGE ::", "take", -2.0, "Coins", "counts are never negative"));
    ASSERT_EQ(log.Count(engine::log::Level::Warning), 1);
    EXPECT_EQ(log.Lines()[0].text, "STORAGE :: refused to take -2.000000 Coins; counts are never negative");
}

}  // namespace
}  // namespace campfire
