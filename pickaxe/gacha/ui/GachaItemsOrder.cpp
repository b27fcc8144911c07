/*
 * Ranks gear for display: Sort first drops null entries, then orders the rest with Before, which
 * looks at a later key only when the earlier ones tie.
 */
#include "pickaxe/gacha/ui/GachaItemsOrder.h"

#include <algorithm>

#include "pickaxe/gacha/GachaItem.h"

namespace campfire {

bool GachaItemsOrder::Before(const GachaItem& a, const GachaItem& b) {
    if (a.Rarity() != b.Rarity()) return static_cast<int>(a.Rarity()) > static_cast<int>(b.Rarity());
    if (a.Level() != b.Level()) return a.Level() > b.Level();
    return a.Id() < b.Id();
}

void GachaItemsOrder::Sort(std::vector<GachaItem*>& items) {
    // Before takes references, so a null left in the list would be dereferenced. The caller's
    // vector can come back shorter.
    std::erase(items, nullptr);
    std::stable_sort(items.begin(), items.end(), [](const GachaItem* a, const GachaItem* b) { return Before(*a, *b); });
}

}  // namespace campfire
