#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/enums/eGachaItemRarity.h"
#include "config/GachaLootBoxItemJson.h"
#include "engine/random/Random.h"

namespace campfire {

class GachaItem;
class GachaItemsModel;

// The integer draws both box models share. An entry wins with exactly its weight over the sum:
// the draw is 1..sum and the first entry whose running total reaches it wins, so a weight of 0
// (or below) never wins.
class LootBoxDraw {
public:
    // The index of the winner; -1 when no entry has any weight.
    template <class T>
    static int Index(const std::vector<T>& entries, engine::Random& random) {
        std::int64_t sum = 0;
        for (const auto& e : entries) sum += e.Weight > 0 ? e.Weight : 0;
        if (sum <= 0) return -1;
        const std::int64_t r = 1 + static_cast<std::int64_t>(random.Engine()() % static_cast<std::uint64_t>(sum));
        std::int64_t total = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            total += entries[i].Weight > 0 ? entries[i].Weight : 0;
            if (total >= r) return static_cast<int>(i);
        }
        return -1;
    }

    // The rarity drawn over the working list; Common when it yields none.
    static eGachaItemRarity Rarity(const std::vector<GachaLootBoxItemJson>& entries, engine::Random& random);
    // Drops the first capped entry (never Common) the box has reached.
    static void ApplyCaps(std::vector<GachaLootBoxItemJson>& entries, const std::vector<GachaItem*>& box);
    static void Shuffle(std::vector<GachaItem*>& box, engine::Random& random);
};

}  // namespace campfire
