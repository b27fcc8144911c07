#pragma once

#include "progression/tutorial/ITutorialScripts.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// The game's eleven scripts and the start conditions it has: what TutorialModel builds when no
// other catalogue is bound.
class TutorialScripts : public ITutorialScripts {
public:
    TutorialScripts() = default;
    explicit TutorialScripts(engine::di::Injector& /*injector*/) {}
    std::unique_ptr<ATutorial> CreateTutorial(eTutorials id) override;
    std::unique_ptr<ATutorialHelper> CreateHelper(eTutorials id) override;
};

}  // namespace campfire
