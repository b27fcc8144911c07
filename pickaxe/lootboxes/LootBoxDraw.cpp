/*
 * Turns the weighted draw of Index into a rarity, retires rarities that have reached their cap,
 * and shuffles the finished box.
 */
#include "pickaxe/lootboxes/LootBoxDraw.h"

#include <algorithm>

#include "pickaxe/gacha/GachaItem.h"

namespace campfire {

eGachaItemRarity LootBoxDraw::Rarity(const std::vector<GachaLootBoxItemJson>& entries, engine::Random& random) {
    const int i = Index(entries, random);
    return i < 0 ? eGachaItemRarity::Common : entries[static_cast<std::size_t>(i)].Rarity;
}

void LootBoxDraw::ApplyCaps(std::vector<GachaLootBoxItemJson>& entries, const std::vector<GachaItem*>& box) {
    // A MaxCount of 0 means no cap. With MaxCount 2, the entry goes once the box holds two items
    // of its rarity.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->MaxCount == 0 || it->Rarity == eGachaItemRarity::Common) continue;
        const auto held = std::count_if(box.begin(), box.end(), [&](const GachaItem* item) { return item && item->Rarity() == it->Rarity; });
        if (held >= it->MaxCount) {
            entries.erase(it);
            // The erase invalidates the loop's iterators, so the scan ends with it.
            return;
        }
    }
}

void LootBoxDraw::Shuffle(std::vector<GachaItem*>& box, engine::Random& random) { std::shuffle(box.begin(), box.end(), random.Engine()); }

}  // namespace campfire
