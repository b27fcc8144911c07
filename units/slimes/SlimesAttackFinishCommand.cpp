/*
 * Asks the alerts model to show a fixed text once a wave is over. The text is set before the
 * shared request is handed to the model.
 */
#include "units/slimes/SlimesAttackFinishCommand.h"

#include <memory>

#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "engine/di/Injector.h"

namespace campfire {

SlimesAttackFinishCommand::SlimesAttackFinishCommand(engine::di::Injector& injector) : _injector(injector) {}

void SlimesAttackFinishCommand::Execute() {
    auto request = std::make_shared<CustomTextAlertRequest>();
    request->Text = "Slimes wave is finished!";
    _injector.Get<AlertsModel>().RequestAlert(request);
}

}  // namespace campfire
