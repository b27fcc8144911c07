/*
 * Finishes the observatory's upgrade through the shared skip. The token price follows from the
 * time left at execution, and the payment comes before the finish, so a player short of tokens
 * keeps the running timer.
 */
#include "crafting/observatory/SkipObservatoryUpgradeCommand.h"

#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/observatory/TimedUpgradeActions.h"

namespace campfire {

SkipObservatoryUpgradeCommand::SkipObservatoryUpgradeCommand(engine::di::Injector& injector)
    : _model(injector.Get<ObservatoryModel>()),
      _storage(injector.Get<StorageModel>()),
      _skips(injector.Get<IRewardedTimeSkips>()),
      _analytics(injector.Get<AnalyticsModel>()) {}

void SkipObservatoryUpgradeCommand::Execute() {
    TimedUpgradeActions::Skip(_model, _storage, _skips, _analytics, eSpendSpeedUpTokensPlacement::observatory_upgrade);
}

}  // namespace campfire
