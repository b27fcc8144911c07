#include "core/commands/GameContextStartCommand.h"

#include "core/overlays/UiOverlayScreenController.h"
#include "core/scenes/ISceneLoaderScreen.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
namespace campfire {

GameContextStartCommand::GameContextStartCommand(engine::di::Injector& injector)
    : _time(injector.Get<engine::Runtime>().Time()), _loader(injector.TryGet<ISceneLoaderScreen>()),  // none without ui's loader screen
      // The overlay module is a system template that core alone does not load.
      _overlay(injector.TryGet<UiOverlayScreenController>()) {}

void GameContextStartCommand::Execute() {
    _time.SetVSyncCount(0);
    _time.SetTargetFrameRate(60);
    if (_overlay) _overlay->Hide();
    if (_loader) _loader->SetInstantProgress(ISceneLoaderScreen::GAME_LOADED);
}

}  // namespace campfire
