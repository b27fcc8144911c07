#include "shop/offline/ApplicationFocusOfflineCommand.h"

#include "shop/offline/CalculateOfflineProgressCommand.h"
#include "shop/offline/OfflineProgressModel.h"

namespace campfire {

ApplicationFocusOfflineCommand::ApplicationFocusOfflineCommand(engine::di::Injector& injector, const bool& hasFocus)
    : _injector(injector), _offline(injector.Get<OfflineProgressModel>()), _hasFocus(hasFocus) {}

void ApplicationFocusOfflineCommand::Execute() {
    if (!_hasFocus || !_offline.canCalculateOfflineAfterLoading) return;
    _offline.Initialize();
    // The same catch-up as at start; it consumes the time only once the sales tutorial is done.
    CalculateOfflineProgressCommand(_injector).Execute();
}

}  // namespace campfire
