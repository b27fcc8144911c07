#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The first freed castaway: give him work, then a look at where others may wait.
class T4_SecondSurvivorAssignment : public TaggedTutorial<eTutorials::T4_SecondSurvivorAssignment> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
