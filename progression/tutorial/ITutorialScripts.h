#pragma once

#include <memory>

#include "base/enums/eTutorials.h"
#include "progression/tutorial/ATutorial.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

// The tutorial classes of the catalogue: a new tutorial or start condition of an id, or null
// while that id has no script (yet). Bound by the scripts; without a binding nothing starts.
class ITutorialScripts {
public:
    virtual ~ITutorialScripts() = default;
    virtual std::unique_ptr<ATutorial> CreateTutorial(eTutorials id) = 0;
    virtual std::unique_ptr<ATutorialHelper> CreateHelper(eTutorials /*id*/) { return nullptr; }
};

}  // namespace campfire
