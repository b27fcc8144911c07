#include "shop/offline/ShowOfflineProgressCommand.h"

#include "shop/offline/OfflineProgressModel.h"

namespace campfire {

ShowOfflineProgressCommand::ShowOfflineProgressCommand(engine::di::Injector& injector)
    : _offline(injector.Get<OfflineProgressModel>()) {}

void ShowOfflineProgressCommand::Execute() { _offline.canCalculateOfflineAfterLoading = true; }

}  // namespace campfire
