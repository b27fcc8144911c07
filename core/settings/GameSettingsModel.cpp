#include "core/settings/GameSettingsModel.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioService.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace campfire {

namespace {
// A stored or requested volume outside 0..1 is brought inside; not a number is refused.
bool SaneVolume(float& volume, const char* what) {
    if (std::isnan(volume)) {
        engine::log::Warning(std::string("SETTINGS :: ignored a ") + what + " volume that is not a number");
        return false;
    }
    volume = std::clamp(volume, 0.f, 1.f);
    return true;
}
}  // namespace

GameSettingsModel::GameSettingsModel(engine::di::Injector& injector)
    : GameSettingsModel(injector.Get<LocalSaveManagerService>(), injector.Get<CoroutineProviderService>(),
                        injector.Get<AudioService>(), injector.Get<engine::Runtime>().Time()) {}

GameSettingsModel::GameSettingsModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines,
                                     AudioService& audio, engine::FrameClock& time)
    : ASavableModel(saves, coroutines), _audioService(audio), _time(time) {
    SavesLoad();
    CheckFreshSave();
    // A hand-edited or damaged record must not hand the mixer a volume it cannot use.
    if (!SaneVolume(SaveData->MusicVolume, "stored music")) SaveData->MusicVolume = 1.f;
    if (!SaneVolume(SaveData->SoundsVolume, "stored sound")) SaveData->SoundsVolume = 1.f;
}

void GameSettingsModel::CheckFreshSave() {
    if (!SaveData->FreshSave) return;
    SaveData->IsMusicEnable = true;
    SaveData->IsSoundsEnable = true;
    SaveData->MusicVolume = 1.f;
    SaveData->SoundsVolume = 1.f;
}

void GameSettingsModel::SetMusicEnable(bool state) {
    SaveData->IsMusicEnable = state;
    _audioService.SetMusicEnable(state);
    SavesUpdate();
}

void GameSettingsModel::SetSoundsEnable(bool state) {
    SaveData->IsSoundsEnable = state;
    _audioService.SetSoundsEnable(state);
    SavesUpdate();
}

void GameSettingsModel::UpdateMusicVolume(float volume) {
    if (!SaneVolume(volume, "music")) return;
    SaveData->MusicVolume = volume;
    _audioService.UpdateMusicVolume(volume);
    // Saved like the switches, so a change is not lost when the app is killed.
    SavesUpdate();
}

void GameSettingsModel::UpdateSoundsVolume(float volume) {
    if (!SaneVolume(volume, "sound")) return;
    SaveData->SoundsVolume = volume;
    _audioService.UpdateSoundsVolume(volume);
    SavesUpdate();
}

void GameSettingsModel::PauseGame(bool needPause) { _time.SetTimeScale(needPause ? 0.f : 1.f); }

}  // namespace campfire
