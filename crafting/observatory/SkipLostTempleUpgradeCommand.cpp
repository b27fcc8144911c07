/*
 * Hands the lost temple's model to the shared skip, which prices the time left in tokens, takes
 * and reports them, then finishes the upgrade. With no running upgrade or too few tokens, nothing
 * changes.
 */
#include "crafting/observatory/SkipLostTempleUpgradeCommand.h"

#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/TimedUpgradeActions.h"

namespace campfire {

SkipLostTempleUpgradeCommand::SkipLostTempleUpgradeCommand(engine::di::Injector& injector)
    : _model(injector.Get<LostTempleModel>()),
      _storage(injector.Get<StorageModel>()),
      _skips(injector.Get<IRewardedTimeSkips>()),
      _analytics(injector.Get<AnalyticsModel>()) {}

void SkipLostTempleUpgradeCommand::Execute() {
    TimedUpgradeActions::Skip(_model, _storage, _skips, _analytics, eSpendSpeedUpTokensPlacement::lost_temple_upgrade);
}

}  // namespace campfire
