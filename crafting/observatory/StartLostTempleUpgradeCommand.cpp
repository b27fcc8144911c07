/*
 * Buys the lost temple's next upgrade and reports it only if it really started.
 */
#include "crafting/observatory/StartLostTempleUpgradeCommand.h"

#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/TimedUpgradeActions.h"

namespace campfire {

StartLostTempleUpgradeCommand::StartLostTempleUpgradeCommand(engine::di::Injector& injector)
    : _model(injector.Get<LostTempleModel>()),
      _storage(injector.Get<StorageModel>()),
      _analytics(injector.Get<AnalyticsModel>()) {}

void StartLostTempleUpgradeCommand::Execute() {
    // Level() still gives the old level while the step runs, so at level 1 the report says 2.
    if (TimedUpgradeActions::Start(_model, _storage)) _analytics.TrackLostTempleLevelUp(_model.Level() + 1);
}

}  // namespace campfire
