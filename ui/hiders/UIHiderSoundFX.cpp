#include "ui/hiders/UIHiderSoundFX.h"

#include "core/audio/AudioService.h"

namespace campfire {

// None: silent, as without the audio module.
void UIHiderSoundFX::Inject(engine::di::Injector& injector) { _audio = injector.TryGet<AudioService>(); }

void UIHiderSoundFX::Show() {
    if (_audio) _audio->PlaySound(_sound);
}

}  // namespace campfire
