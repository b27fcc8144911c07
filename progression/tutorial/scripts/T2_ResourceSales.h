#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// After the first gathering mission: claim it, sell wood from storage, upgrade the castaway.
class T2_ResourceSales : public TaggedTutorial<eTutorials::T2_ResourceSales> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
