/*
 * Collects the four services the roster works with from the injector and stores their addresses.
 * The context owns none of them, so they must outlive its use.
 */
#include "survivors/ui/SurvivorsWindowContext.h"

#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void SurvivorsWindowContext::Fill(engine::di::Injector& in) {
    SurvivorsModel = &in.Get<campfire::SurvivorsModel>();
    StorageModel = &in.Get<campfire::StorageModel>();
    WindowsService = &in.Get<campfire::WindowsService>();
    AlertsModel = &in.Get<campfire::AlertsModel>();
}

}  // namespace campfire
