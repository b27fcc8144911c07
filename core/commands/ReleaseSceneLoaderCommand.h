#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class SceneLoaderUI;

// Fades the cover of ShowSceneLoaderCommand out (SceneLoaderUI.HideSmooth) without waiting for
// the fade. No signal runs it in this game.
class ReleaseSceneLoaderCommand : public engine::di::Command {
public:
    explicit ReleaseSceneLoaderCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    SceneLoaderUI* _loader;
};

}  // namespace campfire
