#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AudioService;
class GameSettingsModel;

// Start-up: hands the player's settings to the audio service, then starts the island theme.
class InitializeGameAudioCommand : public engine::di::Command {
public:
    explicit InitializeGameAudioCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    AudioService& _audioService;
    GameSettingsModel& _gameSettings;
};

}  // namespace campfire
