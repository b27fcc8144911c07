#pragma once

#include "survivors/ISurvivorUnlockDialogs.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class DialogsModel;

// The survivors' dialog port, played by the dialogs model.
class SurvivorUnlockDialogs : public ISurvivorUnlockDialogs {
public:
    explicit SurvivorUnlockDialogs(engine::di::Injector& injector);
    void StartDialog(int survivorId) override;
    engine::Subscription SubscribeDialogCompleted(std::function<void(int)> listener) override;

private:
    DialogsModel& _dialogs;
};

}  // namespace campfire
