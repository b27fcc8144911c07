#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The first expedition: three loots, the boss, its box, then equipping a gear item.
class T8_Gacha : public TaggedTutorial<eTutorials::T8_Gacha> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
