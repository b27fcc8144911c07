#include "core/commands/ShowSceneLoaderCommand.h"

#include "core/scenes/SceneLoaderUI.h"

namespace campfire {

ShowSceneLoaderCommand::ShowSceneLoaderCommand(engine::di::Injector& injector)
    : _loader(injector.TryGet<SceneLoaderUI>()) {}

void ShowSceneLoaderCommand::Execute() {
    if (_loader) _loader->SetToSceneLoader();
}

}  // namespace campfire
