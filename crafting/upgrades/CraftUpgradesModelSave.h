#pragma once

#include <string>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

// One bought upgrade of the tree.
class CraftUpgradeSave {
public:
    std::string Id;  // the upgrade's id as text

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
    }
};

class CraftUpgradesModelSave : public ASaveData {
public:

    std::vector<CraftUpgradeSave> PurchasedUpgrades;
    // Where the tree's content was last scrolled to.
    float WindowContentPositionX = 0.0f;
    float WindowContentPositionY = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("upgrades", PurchasedUpgrades);
        v("posX", WindowContentPositionX);
        v("posY", WindowContentPositionY);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
