/*
 * Applies the saved audio settings and starts the main theme, all within Execute.
 */
#include "core/audio/InitializeGameAudioCommand.h"

#include "core/audio/AudioService.h"
#include "core/settings/GameSettingsModel.h"

namespace campfire {

InitializeGameAudioCommand::InitializeGameAudioCommand(engine::di::Injector& injector)
    : _audioService(injector.Get<AudioService>()), _gameSettings(injector.Get<GameSettingsModel>()) {}

void InitializeGameAudioCommand::Execute() {
    // Must come before PlayMusic, which reads the music switch; until Initialize it is off and the
    // theme would stay silent.
    _audioService.Initialize(_gameSettings.IsMusicEnable(), _gameSettings.IsSoundsEnable(), _gameSettings.MusicVolume(),
                             _gameSettings.SoundsVolume());
    _audioService.PlayMusic(eMusicType::Main);
}

}  // namespace campfire
