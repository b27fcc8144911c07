#pragma once

#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

#include "engine/random/Random.h"

namespace campfire {

// First, last and random pairs, keys and values of a dictionary, in its enumeration order:
// insertion order for OrderedMap or a vector of pairs, key order for std::map. The default
// value when it is empty. Random picks draw a uniform position from the caller's generator.
class DictionaryExtensions {
    template <class D>
    using Key = std::remove_cvref_t<decltype(std::ranges::begin(std::declval<const D&>())->first)>;
    template <class D>
    using Value = std::remove_cvref_t<decltype(std::ranges::begin(std::declval<const D&>())->second)>;
    template <class D>
    using Pair = std::pair<Key<D>, Value<D>>;

public:
    DictionaryExtensions() = delete;

    template <std::ranges::forward_range D>
    static Pair<D> exFirstPair(const D& dictionary) {
        if (std::ranges::empty(dictionary)) return {};
        const auto& pair = *std::ranges::begin(dictionary);
        return {pair.first, pair.second};
    }
    template <std::ranges::forward_range D>
    static Key<D> exFirstKey(const D& dictionary) {
        return exFirstPair(dictionary).first;
    }
    template <std::ranges::forward_range D>
    static Value<D> exFirstValue(const D& dictionary) {
        return exFirstPair(dictionary).second;
    }

    template <std::ranges::forward_range D>
    static Pair<D> exLastPair(const D& dictionary) {
        return At(dictionary, Count(dictionary) - 1);
    }
    template <std::ranges::forward_range D>
    static Key<D> exLastKey(const D& dictionary) {
        return exLastPair(dictionary).first;
    }
    template <std::ranges::forward_range D>
    static Value<D> exLastValue(const D& dictionary) {
        return exLastPair(dictionary).second;
    }

    template <std::ranges::forward_range D>
    static Pair<D> exRandomItem(engine::Random& random, const D& dictionary) {
        if (std::ranges::empty(dictionary)) return {};
        return At(dictionary, random.Range(0, Count(dictionary)));
    }
    template <std::ranges::forward_range D>
    static Key<D> exRandomKey(engine::Random& random, const D& dictionary) {
        return exRandomItem(random, dictionary).first;
    }
    template <std::ranges::forward_range D>
    static Value<D> exRandomValue(engine::Random& random, const D& dictionary) {
        return exRandomItem(random, dictionary).second;
    }

private:
    template <class D>
    static int Count(const D& dictionary) {
        return static_cast<int>(std::ranges::distance(dictionary));
    }

    // Walks to the position in order; the default pair when it is out of range.
    template <class D>
    static Pair<D> At(const D& dictionary, int position) {
        if (position < 0) return {};
        int index = 0;
        for (const auto& pair : dictionary) {
            if (index++ == position) return {pair.first, pair.second};
        }
        return {};
    }
};

}  // namespace campfire
