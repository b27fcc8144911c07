#pragma once

#include "base/enums/eTutorials.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class MapFacilitiesModel;
class TutorialModel;

// The start condition of one triggered tutorial: it listens to the game event of its situation
// and starts its tutorial then, and tells whether the situation holds now.
class ATutorialHelper {
public:
    virtual ~ATutorialHelper() = default;

    eTutorials TutorialType = eTutorials::Undefined;

    // A kind that takes more calls this first.
    virtual void Inject(engine::di::Injector& injector);
    // Subscribes to what it watches.
    virtual void Init() = 0;
    // The base test: not completed, no tutorial running, no campfire upgrade playing.
    virtual bool CanStartTutorial() const;
    virtual void StartTutorial();
    virtual void Dispose() = 0;

protected:
    TutorialModel* _tutorialModel = nullptr;
    MapFacilitiesModel* _mapFacilities = nullptr;
};

}  // namespace campfire
