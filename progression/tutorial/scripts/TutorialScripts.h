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
    // Playable leaves out the scripts whose screens the game lacks yet (the expedition's loot
    // button for the gacha, the shop's offers for the shop): started, they would wait for good
    // with the saves held. All is every script, for the tests that run them as far as they go.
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
