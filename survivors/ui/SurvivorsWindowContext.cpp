#include "survivors/ui/SurvivorsWindowContext.h"

#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void SurvivorsWindowContext::Fill(engine::di::Injector& in) {
    // The window opens with what is bound and logs a missing model: an empty window, not a crash.
    SurvivorsModel = in.TryGet<campfire::SurvivorsModel>();
    StorageModel = in.TryGet<campfire::StorageModel>();
    WindowsService = in.TryGet<campfire::WindowsService>();
    AlertsModel = in.TryGet<campfire::AlertsModel>();
}

}  // namespace campfire
