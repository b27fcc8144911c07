/*
 * Turns vsync off and sets a 60 frame target for the loader, the same values
 * GameContextStartCommand sets.
 */
#include "core/commands/LoaderContextStartCommand.h"

#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
namespace campfire {

LoaderContextStartCommand::LoaderContextStartCommand(engine::di::Injector& injector)
    : _time(injector.Get<engine::Runtime>().Time()) {}

void LoaderContextStartCommand::Execute() {
    _time.SetVSyncCount(0);
    _time.SetTargetFrameRate(60);
}

}  // namespace campfire
