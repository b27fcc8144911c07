#include "core/commands/ReleaseSceneLoaderCommand.h"

#include "core/scenes/SceneLoaderUI.h"

namespace campfire {

ReleaseSceneLoaderCommand::ReleaseSceneLoaderCommand(engine::di::Injector& injector)
    : _loader(injector.TryGet<SceneLoaderUI>()) {}

void ReleaseSceneLoaderCommand::Execute() {
    if (_loader) _loader->HideSmooth();
}

}  // namespace campfire
