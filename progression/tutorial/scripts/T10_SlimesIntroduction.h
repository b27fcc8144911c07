#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The first slime wave: the slime king's threat, the wave, a slime burst by a tap.
class T10_SlimesIntroduction : public TaggedTutorial<eTutorials::T10_SlimesIntroduction> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
