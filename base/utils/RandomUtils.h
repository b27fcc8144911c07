#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "base/utils/ListExtensions.h"
#include "base/utils/TextForm.h"

namespace campfire {

// Weighted random choice. Weights ("chances") are any non-negative scale and need not add up
// to 100. Each entry owns an interval of the cumulative scale; a draw on a shared boundary
// goes to the earlier entry, so a zero weight first in the list wins only on a draw of 0.
class RandomUtils {
public:
    RandomUtils() = delete;

    template <class T>
    struct Input {
        T item{};
        float chance = 0.f;

        // "Wood - 25%"
        std::string ToString() const { return TextForm::Of(item) + " - " + TextForm::Of(chance) + "%"; }
    };

    template <class T>
    struct RandomStruct {
        T item{};
        float minVal = 0.f;
        float maxVal = 0.f;

        float chance() const { return maxVal - minVal; }
        // Parks the interval below the scale, where no draw lands.
        void Hide() {
            minVal = -1.f;
            maxVal = -1.f;
        }
        void MoveBy(float val) {
            minVal -= val;
            maxVal -= val;
        }

        // "Wood - [0-25%]"
        std::string ToString() const {
            return TextForm::Of(item) + " - [" + TextForm::Of(minVal) + "-" + TextForm::Of(maxVal) + "%]";
        }
    };

    // One item, by weight. An empty list gives T's default value.
    template <class T>
    static T GetItemByChance(engine::Random& random, const std::vector<Input<T>>& itemsDB) {
        float total = 0.f;
        const std::vector<RandomStruct<T>> intervals = BuildIntervals(itemsDB, total);
        const float r = random.Range(0.f, total);
        for (const auto& interval : intervals)
            if (interval.minVal <= r && r <= interval.maxVal) return interval.item;
        // Only negative weights leave a draw outside every interval.
        return ListExtensions::exRandomItem(random, intervals).item;
    }

    // Up to itemsCount items by weight without replacement: each entry at most once, in the
    // order drawn. Gives up after itemsCount + 63 draws, so the result may be shorter.
    template <class T>
    static std::vector<T> GetItemsByChance(engine::Random& random, const std::vector<Input<T>>& itemsDB,
                                           int itemsCount) {
        std::vector<T> result;
        if (itemsCount <= 0) return result;
        result.reserve(static_cast<std::size_t>(itemsCount));

        float total = 0.f;
        std::vector<RandomStruct<T>> intervals = BuildIntervals(itemsDB, total);
        // Hidden intervals sit at -1; with negative weights a draw could land there too, so
        // taken entries are also tracked explicitly.
        std::vector<bool> taken(intervals.size(), false);
        std::size_t takenCount = 0;

        const std::int64_t drawLimit = static_cast<std::int64_t>(itemsCount) + 64;
        std::int64_t draws = 0;
        while (result.size() < static_cast<std::size_t>(itemsCount) && takenCount < intervals.size()) {
            if (++draws >= drawLimit) break;
            const float r = random.Range(0.f, total);
            std::size_t hit = intervals.size();
            for (std::size_t i = 0; i < intervals.size(); ++i) {
                if (!taken[i] && intervals[i].minVal <= r && r <= intervals[i].maxVal) {
                    hit = i;
                    break;
                }
            }
            if (hit == intervals.size()) continue;

            result.push_back(intervals[hit].item);
            const float c = intervals[hit].chance();
            intervals[hit].Hide();
            taken[hit] = true;
            ++takenCount;
            total -= c;
            // Close the gap so the rest tile [0, total] again.
            for (std::size_t j = hit + 1; j < intervals.size(); ++j)
                if (!taken[j]) intervals[j].MoveBy(c);
        }
        return result;
    }

private:
    template <class T>
    static std::vector<RandomStruct<T>> BuildIntervals(const std::vector<Input<T>>& itemsDB, float& total) {
        std::vector<RandomStruct<T>> intervals;
        intervals.reserve(itemsDB.size());
        total = 0.f;
        for (const auto& input : itemsDB) {
            RandomStruct<T> interval;
            interval.item = input.item;
            interval.minVal = total;
            interval.maxVal = total + input.chance;
            total = interval.maxVal;
            intervals.push_back(interval);
        }
        return intervals;
    }
};

}  // namespace campfire
