#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace campfire {

// The dialog that plays when the campfire's light frees a castaway.
class ISurvivorUnlockDialogs {
public:
    virtual ~ISurvivorUnlockDialogs() = default;
    virtual void StartDialog(int survivorId) = 0;
    // Called with the survivor's id when its dialog ends.
    virtual engine::Subscription SubscribeDialogCompleted(std::function<void(int)> listener) = 0;
};

}  // namespace campfire
