#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

// The start step that starts the feature models and creates, at this point of the sequence,
// the models it is given. So far those are the island economy's; the subsystems above add
// their calls when they arrive.
class InitializeFeatureModelsCommand : public engine::di::Command {
public:
    explicit InitializeFeatureModelsCommand(engine::di::Injector& injector);
    void Execute() override {}
};

}  // namespace campfire
