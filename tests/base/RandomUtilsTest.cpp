/*
 * Checks weighted random picks, singly and as samples without replacement, and then the text forms
 * and interval helpers of the entry types. The picking tests repeat a draw many times with a
 * seeded generator and compare the counts with the shares the weights imply. Zero, negative and
 * missing weights have rules of their own, which separate tests pin down.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "base/enums/eResourceItem.h"
#include "base/utils/RandomUtils.h"

namespace campfire {
namespace {

using Input = RandomUtils::Input<int>;

TEST(RandomUtilsTest, PicksInProportionToWeight) {
    engine::Random random(21);
    // The weights add up to 4, so item 3 should win 2/4 of the draws and the others 1/4 each:
    // 10000, 5000 and 5000 of 20000, give or take 500.
    const std::vector<Input> items{{1, 1.f}, {2, 1.f}, {3, 2.f}};
    std::map<int, int> hits;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++hits[RandomUtils::GetItemByChance(random, items)];
    EXPECT_NEAR(hits[3], kDraws / 2, kDraws / 40);
    EXPECT_NEAR(hits[1], kDraws / 4, kDraws / 40);
    EXPECT_NEAR(hits[2], kDraws / 4, kDraws / 40);
}

// With nothing but zero weights the first entry wins every time. Next to a positive weight, an
// entry of weight 0 must not win when it stands last, and practically never when it stands first.
TEST(RandomUtilsTest, ZeroWeights) {
    engine::Random random(4);
    const std::vector<Input> allZero{{7, 0.f}, {8, 0.f}};
    const std::vector<Input> zeroLast{{1, 100.f}, {2, 0.f}};
    const std::vector<Input> zeroFirst{{1, 0.f}, {2, 100.f}};
    int zeroFirstWins = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomUtils::GetItemByChance(random, allZero), 7);
        EXPECT_EQ(RandomUtils::GetItemByChance(random, zeroLast), 1);
        zeroFirstWins += RandomUtils::GetItemByChance(random, zeroFirst) == 1 ? 1 : 0;
    }
    EXPECT_LT(zeroFirstWins, 3);  // only a draw of exactly 0
}

TEST(RandomUtilsTest, EmptyListsGiveDefaults) {
    engine::Random random(4);
    EXPECT_EQ(RandomUtils::GetItemByChance(random, std::vector<RandomUtils::Input<eResourceItem>>{}),
              eResourceItem::Undefined);
    // An empty list or a count of zero or less gives an empty result instead of an error.
    EXPECT_TRUE(RandomUtils::GetItemsByChance(random, std::vector<Input>{}, 3).empty());
    EXPECT_TRUE(RandomUtils::GetItemsByChance(random, std::vector<Input>{{1, 1.f}}, 0).empty());
    EXPECT_TRUE(RandomUtils::GetItemsByChance(random, std::vector<Input>{{1, 1.f}}, -5).empty());
}

TEST(RandomUtilsTest, NegativeWeightsFallBackToAUniformPick) {
    engine::Random random(6);
    const std::vector<Input> items{{1, -1.f}, {2, -2.f}};
    std::map<int, int> hits;
    for (int i = 0; i < 2000; ++i) ++hits[RandomUtils::GetItemByChance(random, items)];
    EXPECT_EQ(hits.size(), 2u);
    // An even split gives about 1000. Sharing by the size of the weights would give item 1 a
    // third, about 667, which falls outside the tolerance.
    EXPECT_NEAR(hits[1], 1000, 150);
}

TEST(RandomUtilsTest, SamplesWithoutReplacement) {
    engine::Random random(13);
    const std::vector<Input> three{{1, 1.f}, {2, 1.f}, {3, 1.f}};
    std::map<std::vector<int>, int> pairs;
    for (int i = 0; i < 3000; ++i) {
        auto picked = RandomUtils::GetItemsByChance(random, three, 2);
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0], picked[1]);
        ++pairs[picked];
    }
    // Three items taken two at a time in order make 3 * 2 = 6 pairs.
    EXPECT_EQ(pairs.size(), 6u);  // every ordered pair occurs

    std::map<int, int> firsts;
    for (int i = 0; i < 3000; ++i) {
        // Asking for 10 of 3 entries returns all three, once each; the request is capped, not
        // refused.
        auto all = RandomUtils::GetItemsByChance(random, three, 10);
        // The first pick has to be read before the sort below destroys the draw order.
        ++firsts[all[0]];
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
    }
    for (const auto& [item, count] : firsts) EXPECT_NEAR(count, 1000, 150) << item;
}

TEST(RandomUtilsTest, LaterDrawsFollowTheRemainingWeights) {
    engine::Random random(17);
    // After the heavy first entry is taken, the second draw must split 1:3 between the rest.
    const std::vector<Input> items{{1, 1000.f}, {2, 1.f}, {3, 3.f}};
    int threes = 0, total = 0;
    for (int i = 0; i < 8000; ++i) {
        const auto picked = RandomUtils::GetItemsByChance(random, items, 2);
        ASSERT_EQ(picked.size(), 2u);
        // Item 1 comes first in about 1000 of 1004 draws. The few other rounds are skipped, as
        // their second draw has different weights left.
        if (picked[0] != 1) continue;
        ++total;
        threes += picked[1] == 3 ? 1 : 0;
    }
    // With item 1 gone the weights 1 and 3 remain, so item 3 should follow in 3 / 4 of the counted
    // rounds.
    EXPECT_NEAR(static_cast<double>(threes) / total, 0.75, 0.03);
}

TEST(RandomUtilsTest, NegativeWeightsNeverRepeatAnEntry) {
    engine::Random random(19);
    // The sum is 1 - 3 + 1 = -1, a negative total made of mixed signs.
    const std::vector<Input> items{{1, 1.f}, {2, -3.f}, {3, 1.f}};
    for (int i = 0; i < 500; ++i) {
        auto picked = RandomUtils::GetItemsByChance(random, items, 3);
        std::sort(picked.begin(), picked.end());
        // After sorting, equal items would be neighbours, so finding no equal pair means that no
        // entry was drawn twice.
        EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end());
    }
}

TEST(RandomUtilsTest, TextForms) {
    const RandomUtils::Input<eResourceItem> input{eResourceItem::Wood, 25.f};
    EXPECT_EQ(input.ToString(), "Wood - 25%");
    RandomUtils::RandomStruct<int> interval{4, 0.5f, 2.f};
    EXPECT_EQ(interval.ToString(), "4 - [0.5-2%]");
    // The chance is the width of the interval: 2 - 0.5 = 1.5.
    EXPECT_EQ(interval.chance(), 1.5f);
    // A positive argument moves the lower end down: 0.5 - 0.5 = 0.
    interval.MoveBy(0.5f);
    EXPECT_EQ(interval.minVal, 0.f);
    interval.Hide();
    EXPECT_EQ(interval.minVal, -1.f);
    EXPECT_EQ(interval.maxVal, -1.f);
}

}  // namespace
}  // namespace campfire
