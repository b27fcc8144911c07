#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/random/Random.h"

namespace campfire {

// Taking, removing and shuffling elements of a list (std::vector, std::deque, ...). Nothing
// here fails on an empty list: the element type's default value (0, null, a zero record) is
// returned instead. Random picks draw uniform indices from the caller's generator.
class ListExtensions {
public:
    ListExtensions() = delete;

    template <std::ranges::forward_range L>
    static std::ranges::range_value_t<L> exFirst(const L& list) {
        if (std::ranges::empty(list)) return {};
        return *std::ranges::begin(list);
    }

    template <std::ranges::sized_range L>
    static std::ranges::range_value_t<L> exLast(const L& list) {
        if (std::ranges::empty(list)) return {};
        return *std::ranges::next(std::ranges::begin(list), Count(list) - 1);
    }

    template <class L>
    static std::ranges::range_value_t<L> exFirstAndRemove(L& list) {
        if (std::ranges::empty(list)) return {};
        auto item = *std::ranges::begin(list);
        list.erase(std::ranges::begin(list));
        return item;
    }

    // Takes the last element, then removes the first element equal to it: with duplicates
    // that is the earliest one ([5, 7, 5] gives 5 and leaves [7, 5]).
    template <class L>
    static std::ranges::range_value_t<L> exLastAndRemove(L& list) {
        if (std::ranges::empty(list)) return {};
        auto item = exLast(list);
        RemoveFirstEqual(list, item);
        return item;
    }

    // 0 for an empty list, which is no valid index: check the count first.
    template <std::ranges::sized_range L>
    static int exRandomIndex(engine::Random& random, const L& list) {
        return random.Range(0, static_cast<int>(std::ranges::size(list)));
    }

    template <std::ranges::sized_range L>
    static std::ranges::range_value_t<L> exRandomItem(engine::Random& random, const L& list) {
        if (std::ranges::empty(list)) return {};
        return *std::ranges::next(std::ranges::begin(list), exRandomIndex(random, list));
    }

    // Takes an element at a random index, then removes the first element equal to it.
    template <class L>
    static std::ranges::range_value_t<L> exRandomItemAndRemove(engine::Random& random, L& list) {
        if (std::ranges::empty(list)) return {};
        auto item = exRandomItem(random, list);
        RemoveFirstEqual(list, item);
        return item;
    }

    // Fisher-Yates from the end: while n >= 2, draw k in [0, n), n -= 1, swap n and k.
    template <std::ranges::random_access_range L>
    static void exShuffle(engine::Random& random, L& list) {
        int n = static_cast<int>(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        while (n > 1) {
            const int k = random.Range(0, n);
            --n;
            using std::swap;
            swap(first[n], first[k]);
        }
    }

    template <std::ranges::random_access_range L>
    static void exReverst(L& list) {
        const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        for (std::ptrdiff_t i = 0; i < count / 2; ++i) {
            using std::swap;
            swap(first[i], first[count - 1 - i]);
        }
    }

private:
    template <class L>
    static std::ptrdiff_t Count(const L& list) {
        return static_cast<std::ptrdiff_t>(std::ranges::size(list));
    }

    template <class L, class T>
    static void RemoveFirstEqual(L& list, const T& item) {
        const auto it = std::ranges::find(list, item);
        if (it != std::ranges::end(list)) list.erase(it);
    }
};

}  // namespace campfire
