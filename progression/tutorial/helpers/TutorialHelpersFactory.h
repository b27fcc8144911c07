#pragma once

#include <memory>

#include "base/enums/eTutorials.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

// The start condition of each triggered tutorial; null for one that starts otherwise.
class TutorialHelpersFactory {
public:
    static std::unique_ptr<ATutorialHelper> Create(eTutorials id);
};

}  // namespace campfire
