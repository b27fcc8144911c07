#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The refinery is built: wood and a token given, a first refining job skipped.
class T9_RefineryIntroduction : public TaggedTutorial<eTutorials::T9_RefineryIntroduction> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
