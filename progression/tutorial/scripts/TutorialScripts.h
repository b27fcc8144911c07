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
    // Playable leaves out the gacha script, which is not yet proven to the end (its loot box and
    // inventory steps): started, a stall would hold the saves for good. All is every script,
    // for the tests that run them as far as they go.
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
