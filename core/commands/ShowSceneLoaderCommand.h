#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class SceneLoaderUI;

// Covers the screen with the loading screen without its bar (SceneLoaderUI.SetToSceneLoader).
// No signal runs it in this game.
class ShowSceneLoaderCommand : public engine::di::Command {
public:
    explicit ShowSceneLoaderCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    SceneLoaderUI* _loader;
};

}  // namespace campfire
