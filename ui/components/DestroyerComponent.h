#pragma once

#include <memory>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "ui/components/DestroyerConfig.h"

namespace campfire {

// Ends its object after a delay (or at once, forced): runs the configured callback, then
// destroys the object at the end of the frame unless told to leave it.
class DestroyerComponent : public engine::Component {
public:
    // The configuration, made on first use; every call resets delay and target (the callback
    // stays).
    campfire::DestroyerConfig& DestroyerConfig();
    void ForceDestroy();
    void StartDelay();
    bool IsWaiting() const;

private:
    campfire::DestroyerConfig& Config();
    void Finished();

    std::unique_ptr<campfire::DestroyerConfig> _config;
    engine::RoutineHandle _destroyerRoutine;
};

}  // namespace campfire
