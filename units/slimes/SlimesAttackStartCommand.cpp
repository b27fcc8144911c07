/*
 * Forwards the start to MapSlimesModel, which is looked up when the command executes, not when it
 * is built.
 */
#include "units/slimes/SlimesAttackStartCommand.h"

#include "units/slimes/MapSlimesModel.h"
#include "engine/di/Injector.h"

namespace campfire {

SlimesAttackStartCommand::SlimesAttackStartCommand(engine::di::Injector& injector) : _injector(injector) {}

void SlimesAttackStartCommand::Execute() {
    _injector.Get<MapSlimesModel>().StartSlimeAttack();
}

}  // namespace campfire
