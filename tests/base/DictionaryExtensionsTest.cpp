/*
 * Checks the first, last and random lookups of DictionaryExtensions against OrderedMap, std::map
 * and plain vectors of pairs, then OrderedMap's own insert and erase. The lookups only follow the
 * container's iteration order, so the same call answers by insertion in one container and by key
 * in another. Random lookups draw from a generator passed in by the caller; constant seeds keep
 * the runs repeatable.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "base/enums/eResourceItem.h"
#include "base/utils/DictionaryExtensions.h"
#include "base/utils/OrderedMap.h"

namespace campfire {
namespace {

TEST(DictionaryExtensionsTest, FollowsInsertionOrder) {
    OrderedMap<eResourceItem, int> stock;
    stock[eResourceItem::Stone] = 2;
    stock[eResourceItem::Wood] = 1;
    stock[eResourceItem::Herb] = 5;
    EXPECT_EQ(DictionaryExtensions::exFirstKey(stock), eResourceItem::Stone);
    EXPECT_EQ(DictionaryExtensions::exFirstValue(stock), 2);
    EXPECT_EQ(DictionaryExtensions::exLastPair(stock), (std::pair{eResourceItem::Herb, 5}));
    EXPECT_EQ(DictionaryExtensions::exLastKey(stock), eResourceItem::Herb);

    // std::map enumerates by key, and the extensions follow whatever order the container has.
    const std::map<std::string, int> sorted{{"b", 1}, {"a", 2}};
    EXPECT_EQ(DictionaryExtensions::exFirstKey(sorted), "a");
    EXPECT_EQ(DictionaryExtensions::exLastValue(sorted), 1);
}

TEST(DictionaryExtensionsTest, EmptyDictionariesGiveDefaults) {
    engine::Random random(5);
    const OrderedMap<std::string, double> empty;
    EXPECT_EQ(DictionaryExtensions::exFirstPair(empty), (std::pair<std::string, double>{}));
    EXPECT_EQ(DictionaryExtensions::exLastKey(empty), "");
    EXPECT_EQ(DictionaryExtensions::exRandomValue(random, empty), 0.0);
    // With nothing to pick from, the result is the value-initialised key, an int 0, so a caller
    // cannot tell it from a stored 0.
    EXPECT_EQ(DictionaryExtensions::exRandomKey(random, std::vector<std::pair<int, int>>{}), 0);
}

TEST(DictionaryExtensionsTest, RandomPicksCoverEveryPair) {
    engine::Random random(9);
    const std::vector<std::pair<char, int>> pairs{{'a', 0}, {'b', 1}, {'c', 2}};
    std::vector<int> hits(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const auto [key, value] = DictionaryExtensions::exRandomItem(random, pairs);
        // Each value is its key's distance from 'a' ('c' goes with 2), so this proves key and
        // value came from the same pair.
        EXPECT_EQ(key, 'a' + value);
        ++hits[value];
    }
    // 3000 draws over three pairs should give about 1000 each; the spread is about 26, so 150
    // leaves ample room.
    for (int count : hits) EXPECT_NEAR(count, 1000, 150);
}

TEST(OrderedMapTest, EraseKeepsTheOrderOfTheRest) {
    OrderedMap<std::string, int> map;
    map.try_emplace("one", 1);
    map.try_emplace("two", 2);
    map.try_emplace("three", 3);
    // The key exists, so nothing is added; the two erases below, 1 then 0, show there was a single
    // entry.
    EXPECT_FALSE(map.try_emplace("two", 22).second);
    EXPECT_EQ(map.erase("two"), 1u);
    EXPECT_EQ(map.erase("two"), 0u);
    map.insert_or_assign("four", 4);
    // Assigning to a present key changes the value in place: "one" stays first with 11, while the
    // new "four" went to the end.
    map.insert_or_assign("one", 11);

    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"one", 11}, {"three", 3}, {"four", 4}}));
    // The index still finds entries that moved when "two" went.
    ASSERT_NE(map.TryGet("four"), nullptr);
    EXPECT_EQ(*map.TryGet("four"), 4);
    EXPECT_EQ(map.find("three")->second, 3);
    EXPECT_EQ(map.TryGet("two"), nullptr);
    EXPECT_TRUE(map.contains("one"));
}

}  // namespace
}  // namespace campfire
