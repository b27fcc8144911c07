/*
 * Passes the observatory's model to the shared time cut, which works out the cut at the request
 * but applies it only once the reward is granted.
 */
#include "crafting/observatory/ReduceObservatoryUpgradeTimeCommand.h"

#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/observatory/TimedUpgradeActions.h"

namespace campfire {

ReduceObservatoryUpgradeTimeCommand::ReduceObservatoryUpgradeTimeCommand(engine::di::Injector& injector)
    : _model(injector.Get<ObservatoryModel>()),
      _skips(injector.Get<IRewardedTimeSkips>()) {}

void ReduceObservatoryUpgradeTimeCommand::Execute() {
    TimedUpgradeActions::Reduce(_model, _skips, eRewardedPlacement::observatory_reduce_time);
}

}  // namespace campfire
