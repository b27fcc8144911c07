/*
 * Retains itself in Execute and releases one frame later, which holds the step open for that
 * frame.
 */
#include "core/commands/DelayFrameCommand.h"

#include "core/services/CoroutineProviderService.h"
namespace campfire {

DelayFrameCommand::DelayFrameCommand(engine::di::Injector& injector)
    : _coroutines(injector.Get<CoroutineProviderService>()) {}

void DelayFrameCommand::Execute() {
    Retain();
    _coroutines.RuntAfterFrames(1, [this] { Release(); });
}

}  // namespace campfire
