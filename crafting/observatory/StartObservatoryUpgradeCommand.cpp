/*
 * Starts the observatory's paid upgrade and sends analytics only after a successful start.
 */
#include "crafting/observatory/StartObservatoryUpgradeCommand.h"

#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/observatory/TimedUpgradeActions.h"

namespace campfire {

StartObservatoryUpgradeCommand::StartObservatoryUpgradeCommand(engine::di::Injector& injector)
    : _model(injector.Get<ObservatoryModel>()),
      _storage(injector.Get<StorageModel>()),
      _analytics(injector.Get<AnalyticsModel>()) {}

void StartObservatoryUpgradeCommand::Execute() {
    // A refused start returns false and reports nothing. The level sent is the one being built: 4
    // when Level() is 3.
    if (TimedUpgradeActions::Start(_model, _storage)) _analytics.TrackObservatoryLevelUp(_model.Level() + 1);
}

}  // namespace campfire
