#include "survivors/IdleLockedSurvivorClick.h"

#include "core/audio/AudioService.h"
#include "engine/log/Log.h"

namespace campfire {

void IdleLockedSurvivorClick::Inject(engine::di::Injector& injector) { _audio = injector.TryGet<AudioService>(); }

void IdleLockedSurvivorClick::Clicked() {
    ++_taps;
    if (_audio) _audio->PlaySound(eSoundType::IdleSurvivalHelp);
    // The alerts come with the window manager's alert layer.
    engine::log::Info("SURVIVORS :: a locked survivor was tapped (its alert is not built yet)");
}

}  // namespace campfire
