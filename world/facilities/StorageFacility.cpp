/*
 * Decides what a tap on the storage building does. Inject fetches the three services, and Clicked
 * then opens the storage window or answers with the locked text, depending on the sales tutorial.
 */
#include "world/facilities/StorageFacility.h"

#include <memory>

#include "core/tutorial/ITutorialProgress.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageWindowRequest.h"

namespace campfire {

void StorageFacility::Inject(engine::di::Injector& injector) {
    BasicFacility::Inject(injector);
    _windows = &injector.Get<WindowsService>();
    _alerts = &injector.Get<AlertsModel>();
    _tutorials = &injector.Get<ITutorialProgress>();
}

engine::Transform& StorageFacility::ResourcesIncomePoint() { return Object().GetTransform(); }

void StorageFacility::Clicked() {
    // The service pointers are null until Inject has run; with no tutorial progress to ask, the
    // tap counts as locked.
    if (_tutorials && _tutorials->IsTutorialCompleted(eTutorials::T2_ResourceSales)) {
        if (_windows) _windows->RequestWindow(std::make_shared<StorageWindowRequest>());
        return;
    }
    // Without the alerts model the refusal goes to the log instead of the screen.
    if (!_alerts) {
        engine::log::Info("STORAGE :: locked until the sales tutorial is done");
        return;
    }
    auto request = std::make_shared<CustomTextAlertRequest>();
    request->Text = kLockedText;
    _alerts->RequestAlert(request);
}

}  // namespace campfire
