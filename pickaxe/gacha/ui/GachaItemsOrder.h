#pragma once

#include <vector>

namespace campfire {

class GachaItem;

// The order the gear lists show: best rarity first, then highest level, then kind id; items
// equal in all three keep the order they came in.
class GachaItemsOrder {
public:
    static bool Before(const GachaItem& a, const GachaItem& b);
    static void Sort(std::vector<GachaItem*>& items);
};

}  // namespace campfire
