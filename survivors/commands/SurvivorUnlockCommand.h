#pragma once

#include <cstdint>

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class SurvivorsModel;

// Unlocks a survivor at once: no unlock dialog, no wait before it spawns.
class SurvivorUnlockCommand : public engine::di::Command {
public:
    SurvivorUnlockCommand(engine::di::Injector& injector, const std::int32_t& survivorId);
    void Execute() override;

private:
    std::int32_t _survivorId;
    SurvivorsModel& _survivors;
};

}  // namespace campfire
