#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class SceneLoaderUI;

class ReleaseGameLoaderCommand : public engine::di::Command {
public:
    explicit ReleaseGameLoaderCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    SceneLoaderUI* _loader;
};

}  // namespace campfire
