#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace campfire {

// What the consent step asks of the consent screen; the screen itself is a ui/ window
// (ConsentWindow) found among the loaded scene objects.
class IConsentScreen {
public:
    engine::Event<> OnConsentConfirm;

    virtual ~IConsentScreen() = default;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    // A routine that lives only as long as the screen does.
    virtual engine::RoutineHandle StartScreenRoutine(engine::Routine routine) = 0;
};

}  // namespace campfire
