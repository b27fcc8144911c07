/*
 * Starts the rewarded model; executing it again changes nothing, since Init returns early after
 * the first call.
 */
#include "shop/rewarded/PrepareRVsCommand.h"

#include "shop/rewarded/RewardedModel.h"

namespace campfire {

PrepareRVsCommand::PrepareRVsCommand(engine::di::Injector& injector) : _rewarded(injector.Get<RewardedModel>()) {}

void PrepareRVsCommand::Execute() { _rewarded.Init(); }

}  // namespace campfire
