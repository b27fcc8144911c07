#include "core/commands/ReleaseSceneLoaderCommand.h"

#include "core/scenes/ISceneLoaderScreen.h"

namespace campfire {

ReleaseSceneLoaderCommand::ReleaseSceneLoaderCommand(engine::di::Injector& injector)
    : _loader(injector.TryGet<ISceneLoaderScreen>()) {}  // none without ui's loader screen (core alone): nothing to show

void ReleaseSceneLoaderCommand::Execute() {
    if (_loader) _loader->HideSmooth();
}

}  // namespace campfire
