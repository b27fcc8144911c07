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
    // Playable leaves out the gacha script: it plays to its end headless, but in a real window
    // its first step points at a navigation bar that is not drawn, and a stall would hold the
    // saves for good. All is every script, for the tests that run them.
    enum class Set { Playable, All };

    TutorialScripts() = default;
    explicit TutorialScripts(Set set) : _set(set) {}
    explicit TutorialScripts(engine::di::Injector& /*injector*/) {}
    std::unique_ptr<ATutorial> CreateTutorial(eTutorials id) override;
    std::unique_ptr<ATutorialHelper> CreateHelper(eTutorials id) override;

private:
    Set _set = Set::Playable;
};

}  // namespace campfire
