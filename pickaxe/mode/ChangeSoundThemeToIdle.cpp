/*
 * Executing this starts the main track at once; unlike ChangeSoundThemeToPickaxe, it consults
 * neither the mode nor the ignored-entry flag.
 */
#include "pickaxe/mode/ChangeSoundThemeToIdle.h"

#include "core/audio/AudioService.h"
#include "engine/di/Injector.h"

namespace campfire {

ChangeSoundThemeToIdle::ChangeSoundThemeToIdle(engine::di::Injector& injector) : _audio(injector.Get<AudioService>()) {}

void ChangeSoundThemeToIdle::Execute() { _audio.PlayMusic(eMusicType::Main); }

}  // namespace campfire
