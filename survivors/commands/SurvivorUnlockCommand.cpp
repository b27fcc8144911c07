/*
 * Passes the id straight to the survivors model; the false flag selects the unlock without a
 * dialog, where a freed castaway passes true.
 */
#include "survivors/commands/SurvivorUnlockCommand.h"

#include "survivors/SurvivorsModel.h"

namespace campfire {

SurvivorUnlockCommand::SurvivorUnlockCommand(engine::di::Injector& injector, const std::int32_t& survivorId)
    : _survivorId(survivorId), _survivors(injector.Get<SurvivorsModel>()) {}

void SurvivorUnlockCommand::Execute() { _survivors.UnlockSurvivor(_survivorId, false); }

}  // namespace campfire
