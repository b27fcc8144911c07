#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The first launch: the old castaway asks for wood and the player sends the castaway to work.
class T1_SurvivorsAssignment : public TaggedTutorial<eTutorials::T1_SurvivorsAssignment> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
