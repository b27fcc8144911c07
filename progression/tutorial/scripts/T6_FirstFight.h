#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The first battle on the map: upgrades make fighters.
class T6_FirstFight : public TaggedTutorial<eTutorials::T6_FirstFight> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
