/*
 * Runs a cancellable delay and then finishes the object through its configuration. The
 * configuration's Run leads back to StartDelay, whose routine ends in Finished; ForceDestroy
 * cancels the wait and goes there directly.
 */
#include "ui/components/DestroyerComponent.h"

#include "engine/core/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "base/utils/RoutineExtensions.h"
#include "base/utils/YieldsUtil.h"

namespace campfire {

// The type is written with its namespace because the method DestroyerConfig hides the class name
// inside this class.
campfire::DestroyerConfig& DestroyerComponent::Config() {
    if (!_config) {
        _config = std::make_unique<campfire::DestroyerConfig>();
        _config->_start = [this] { StartDelay(); };
    }
    return *_config;
}

campfire::DestroyerConfig& DestroyerComponent::DestroyerConfig() { return Config().ClearConfig(); }

void DestroyerComponent::Finished() {
    Config().Finish();
    // The target is read after the callback, so a callback can still change whether the object is
    // destroyed.
    if (Config().Target() == DestroyerStoreTarget::DestroyObject) Object().Destroy();
}

void DestroyerComponent::ForceDestroy() {
    RoutineExtensions::exEnd(_destroyerRoutine, _destroyerRoutine, *this);
    Finished();
}

void DestroyerComponent::StartDelay() {
    RoutineExtensions::exEnd(_destroyerRoutine, _destroyerRoutine, *this);
    // Read once here: changing the delay during a wait affects only the next start.
    const float delay = Config().Delay();
    _destroyerRoutine = StartRoutine([this, delay]() -> engine::Routine {
        co_await YieldsUtil::Wait(delay);
        // Cleared before finishing, so a callback that starts a new delay does not try to end the
        // routine it is running in.
        _destroyerRoutine = {};
        Finished();
    });
}

bool DestroyerComponent::IsWaiting() const { return GetRuntime().Routines().IsRunning(_destroyerRoutine); }

}  // namespace campfire
