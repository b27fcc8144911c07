/*
 * Passes the wanted pause state to the game settings and finishes at once, even when there are no
 * settings.
 */
#include "progression/tutorial/steps/PauseGameStep.h"

#include "core/settings/GameSettingsModel.h"
#include "engine/di/Injector.h"

namespace campfire {

void PauseGameStep::Inject(engine::di::Injector& injector) { _settings = injector.TryGet<GameSettingsModel>(); }

void PauseGameStep::Start() {
    if (_settings) _settings->PauseGame(_needPause);
    FinishStep();
}

}  // namespace campfire
