/*
 * Checks the list helpers for taking, removing, drawing, shuffling and reversing elements, on
 * vectors and in one case a deque. The helpers change the list passed to them, so the tests look
 * at both the returned element and what is left. Random helpers take the generator as an argument;
 * fixed seeds make the draws repeatable, and the tolerances leave room for the normal spread of
 * the counts.
 */
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "base/utils/ListExtensions.h"

namespace campfire {
namespace {

struct Record {
    int a = 0;
    float b = 0.f;
    // EXPECT_EQ needs this operator to compare a returned Record with Record{}.
    friend bool operator==(const Record&, const Record&) = default;
};

// An empty list is not an error: the helpers return a value-initialised element, which is 0 for
// int, Record{} for the struct and null for a shared_ptr. A caller who must tell that from a
// stored 0 has to check for emptiness first.
TEST(ListExtensionsTest, EmptyListsGiveDefaults) {
    engine::Random random(1);
    std::vector<int> numbers;
    std::vector<std::shared_ptr<int>> objects;
    std::vector<Record> records;
    EXPECT_EQ(ListExtensions::exFirst(numbers), 0);
    EXPECT_EQ(ListExtensions::exLast(records), Record{});
    EXPECT_EQ(ListExtensions::exFirstAndRemove(objects), nullptr);
    EXPECT_EQ(ListExtensions::exLastAndRemove(numbers), 0);
    EXPECT_EQ(ListExtensions::exRandomIndex(random, numbers), 0);  // not a valid index
    EXPECT_EQ(ListExtensions::exRandomItem(random, records), Record{});
    EXPECT_EQ(ListExtensions::exRandomItemAndRemove(random, objects), nullptr);
    ListExtensions::exShuffle(random, numbers);
    ListExtensions::exReverst(numbers);
    EXPECT_TRUE(numbers.empty());
}

TEST(ListExtensionsTest, TakeAndRemoveRemovesTheFirstEqualElement) {
    std::vector<int> list{5, 7, 5};
    // The value comes from the end, but the element erased is the first one equal to it: {5, 7, 5}
    // becomes {7, 5}, not {5, 7}.
    EXPECT_EQ(ListExtensions::exLastAndRemove(list), 5);
    EXPECT_EQ(list, (std::vector<int>{7, 5}));

    std::deque<int> queue{3, 4};
    EXPECT_EQ(ListExtensions::exFirstAndRemove(queue), 3);
    EXPECT_EQ(queue, (std::deque<int>{4}));

    // Objects compare by identity: equal contents are not the same object.
    auto first = std::make_shared<int>(1);
    auto twin = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> objects{first, twin};
    // Both pointers lead to a 1, yet the first element stays, because shared_ptr equality compares
    // addresses.
    EXPECT_EQ(ListExtensions::exLastAndRemove(objects), twin);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0], first);
}

TEST(ListExtensionsTest, RandomTakeOfEqualValuesRemovesTheFirst) {
    engine::Random random(7);
    int fives = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<int> list{5, 7, 5};
        const int taken = ListExtensions::exRandomItemAndRemove(random, list);
        if (taken == 5) {
            ++fives;
            EXPECT_EQ(list, (std::vector<int>{7, 5}));  // also when the last 5 was drawn
        } else {
            EXPECT_EQ(list, (std::vector<int>{5, 5}));
        }
    }
    // Two of the three elements are 5, so about 40 of the 60 rounds should take one. The low bound
    // just proves that this branch ran often.
    EXPECT_GT(fives, 20);
}

TEST(ListExtensionsTest, RandomIndexCoversTheWholeList) {
    engine::Random random(11);
    const std::vector<int> list{10, 20, 30, 40};
    std::vector<int> hits(list.size(), 0);
    for (int i = 0; i < 4000; ++i) ++hits[ListExtensions::exRandomIndex(random, list)];
    // 4000 draws over 4 positions give about 1000 hits for each index, the first and last
    // included.
    for (int count : hits) EXPECT_NEAR(count, 1000, 150);
    EXPECT_EQ(ListExtensions::exRandomItem(random, std::vector<int>{8}), 8);
}

TEST(ListExtensionsTest, ShuffleKeepsElementsAndSwapsPairsHalfTheTime) {
    engine::Random random(3);
    int swapped = 0;
    constexpr int kRounds = 10000;
    for (int i = 0; i < kRounds; ++i) {
        std::vector<int> pair{1, 2};
        ListExtensions::exShuffle(random, pair);
        swapped += pair[0] == 2 ? 1 : 0;
    }
    // A fair shuffle swaps about 5000 of the 10000 pairs; 4500 to 5500 is accepted.
    EXPECT_NEAR(swapped, kRounds / 2, kRounds / 20);

    std::vector<std::string> words{"a", "b", "c", "d", "e", "f"};
    ListExtensions::exShuffle(random, words);
    // Sorting removes the shuffled order, so the comparison shows that no word was lost or
    // doubled.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));

    // Each of the 6 orders of three elements comes out about as often.
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> three{1, 2, 3};
        ListExtensions::exShuffle(random, three);
        ++orders[three];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);
}

// With an odd length the middle element keeps its place, and a single element is left as it is.
TEST(ListExtensionsTest, ReverseSwapsMirroredPositions) {
    std::vector<int> three{1, 2, 3};
    std::vector<int> two{1, 2};
    std::vector<int> one{1};
    ListExtensions::exReverst(three);
    ListExtensions::exReverst(two);
    ListExtensions::exReverst(one);
    EXPECT_EQ(three, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    EXPECT_EQ(one, (std::vector<int>{1}));
}

}  // namespace
}  // namespace campfire
