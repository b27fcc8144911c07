/*
 * Declares one step for both directions: needPause true pauses the game, false resumes it.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class GameSettingsModel;

// Stops or restarts game time.
class PauseGameStep : public ATutorialStep {
public:
    explicit PauseGameStep(bool needPause) : _needPause(needPause) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _needPause;
    // May be null after Inject; Start then only finishes.
    GameSettingsModel* _settings = nullptr;
};

}  // namespace campfire
