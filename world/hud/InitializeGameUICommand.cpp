/*
 * Looks the manager up once, in the constructor, so that Execute only has to forward to it.
 */
#include "world/hud/InitializeGameUICommand.h"

#include "world/hud/GameUIManager.h"

namespace campfire {

InitializeGameUICommand::InitializeGameUICommand(engine::di::Injector& injector) : _manager(&injector.Get<GameUIManager>()) {}

void InitializeGameUICommand::Execute() { _manager->InitializeGameUI(); }

}  // namespace campfire
