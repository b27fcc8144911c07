#include "world/hud/InitializeGameUICommand.h"

#include "engine/log/Log.h"
#include "world/hud/GameUIManager.h"

namespace campfire {

InitializeGameUICommand::InitializeGameUICommand(engine::di::Injector& injector) : _manager(injector.TryGet<GameUIManager>()) {}

void InitializeGameUICommand::Execute() {
    if (!_manager) {
        engine::log::Warning("HUD :: no gameplay UI in the scene; nothing to show");
        return;
    }
    _manager->InitializeGameUI();
}

}  // namespace campfire
