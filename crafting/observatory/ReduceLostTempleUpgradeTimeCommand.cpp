/*
 * Runs the shared rewarded time cut on the lost temple's model. Nothing happens unless an upgrade
 * is running and a video or an ad ticket is available.
 */
#include "crafting/observatory/ReduceLostTempleUpgradeTimeCommand.h"

#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/TimedUpgradeActions.h"

namespace campfire {

ReduceLostTempleUpgradeTimeCommand::ReduceLostTempleUpgradeTimeCommand(engine::di::Injector& injector)
    : _model(injector.Get<LostTempleModel>()),
      _skips(injector.Get<IRewardedTimeSkips>()) {}

void ReduceLostTempleUpgradeTimeCommand::Execute() {
    TimedUpgradeActions::Reduce(_model, _skips, eRewardedPlacement::lost_temple_reduce_time);
}

}  // namespace campfire
