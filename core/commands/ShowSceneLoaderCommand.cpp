#include "core/commands/ShowSceneLoaderCommand.h"

#include "core/scenes/ISceneLoaderScreen.h"

namespace campfire {

ShowSceneLoaderCommand::ShowSceneLoaderCommand(engine::di::Injector& injector)
    : _loader(injector.TryGet<ISceneLoaderScreen>()) {}  // none without ui's loader screen (core alone): nothing to show

void ShowSceneLoaderCommand::Execute() {
    if (_loader) _loader->SetToSceneLoader();
}

}  // namespace campfire
