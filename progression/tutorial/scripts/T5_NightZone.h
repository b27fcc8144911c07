#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// A castaway walked into the dark: what the night does, and what the campfire's light is for.
class T5_NightZone : public TaggedTutorial<eTutorials::T5_NightZone> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
