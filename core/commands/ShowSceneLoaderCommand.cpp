#include "core/commands/ShowSceneLoaderCommand.h"

#include "core/scenes/ISceneLoaderScreen.h"

namespace campfire {

ShowSceneLoaderCommand::ShowSceneLoaderCommand(engine::di::Injector& injector)
    : _loader(injector.TryGet<ISceneLoaderScreen>()) {}

void ShowSceneLoaderCommand::Execute() {
    if (_loader) _loader->SetToSceneLoader();
}

}  // namespace campfire
