/*
 * Adapts DialogsModel to the survivors' interface. Listeners sit on the model's own event, so they
 * hear of every dialog it completes, whoever started it.
 */
#include "progression/dialogs/SurvivorUnlockDialogs.h"

#include "engine/di/Injector.h"
#include "progression/dialogs/DialogsModel.h"

namespace campfire {

SurvivorUnlockDialogs::SurvivorUnlockDialogs(engine::di::Injector& injector) : _dialogs(injector.Get<DialogsModel>()) {}

void SurvivorUnlockDialogs::StartDialog(int survivorId) { _dialogs.StartDialog(survivorId); }

engine::Subscription SurvivorUnlockDialogs::SubscribeDialogCompleted(std::function<void(int)> listener) {
    return _dialogs.OnDialogCompleted.Subscribe(std::move(listener));
}

}  // namespace campfire
