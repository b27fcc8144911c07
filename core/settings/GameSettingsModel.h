#pragma once

#include "core/saves/ASavableModel.h"
#include "core/settings/GameSettingsModelSave.h"

namespace engine {
class FrameClock;
}

namespace campfire {

class AudioService;

// The player's music and sound settings: applied to the audio service and kept in
// GameSettingsModelSave. Every change is written half a second after the last one. Also holds
// the switch that pauses game time.
class GameSettingsModel : public ASavableModel<GameSettingsModelSave> {
public:
    explicit GameSettingsModel(engine::di::Injector& injector);
    GameSettingsModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines, AudioService& audio,
                      engine::FrameClock& time);

    bool IsMusicEnable() const { return SaveData->IsMusicEnable; }
    bool IsSoundsEnable() const { return SaveData->IsSoundsEnable; }
    float MusicVolume() const { return SaveData->MusicVolume; }
    float SoundsVolume() const { return SaveData->SoundsVolume; }

    void SetMusicEnable(bool state);
    void SetSoundsEnable(bool state);
    // 0 to 1 (clamped); a value that is not a number is ignored with a log line.
    void UpdateMusicVolume(float volume);
    void UpdateSoundsVolume(float volume);

    // Game time stands still (time scale 0) while paused; 1 otherwise.
    void PauseGame(bool needPause);

    // Seeds a fresh record: music and sounds on, full volume.
    void CheckFreshSave();

private:
    AudioService& _audioService;
    engine::FrameClock& _time;
};

}  // namespace campfire
