#include "core/audio/AudioManagerContext.h"

#include "core/audio/AudioService.h"

namespace campfire {

void AudioManagerContext::MapBindings() {
    // One service per process, whichever scene loads the module first.
    if (!Has<AudioService>()) Bind<AudioService>().CrossContext().ToSingleton();
}

}  // namespace campfire
