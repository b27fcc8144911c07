#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The camera's tour of the observatory and the shipwreck, the game's goal.
class T7_NextRegionInfo : public TaggedTutorial<eTutorials::T7_NextRegionInfo> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
