#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "survivors/ISurvivorUnlockDialogs.h"

namespace campfire::survivors_testing {

// The unlock dialogs as a test plays them: it records which start and ends each when told.
struct ScriptedUnlockDialogs final : ISurvivorUnlockDialogs {
    std::vector<int> started;
    engine::Event<int> completed;
    void StartDialog(int survivorId) override { started.push_back(survivorId); }
    engine::Subscription SubscribeDialogCompleted(std::function<void(int)> listener) override {
        return completed.Subscribe(std::move(listener));
    }
};

}  // namespace campfire::survivors_testing
