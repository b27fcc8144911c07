/*
 * Declares the command that sets the frame pacing through the runtime's clock when the loader
 * context starts.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine {
class FrameClock;
}

namespace campfire {

class LoaderContextStartCommand : public engine::di::Command {
public:
    explicit LoaderContextStartCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::FrameClock& _time;
};

}  // namespace campfire
