#include "core/commands/ReleaseGameLoaderCommand.h"

#include "core/scenes/SceneLoaderUI.h"
namespace campfire {

ReleaseGameLoaderCommand::ReleaseGameLoaderCommand(engine::di::Injector& injector)
    : _loader(injector.TryGet<SceneLoaderUI>()) {}

void ReleaseGameLoaderCommand::Execute() {
    // Does not wait for the fade.
    if (!_loader) return;
    _loader->SetSmoothProgress(1.f);
    _loader->HideSmooth();
}

}  // namespace campfire
