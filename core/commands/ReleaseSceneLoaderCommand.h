#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class ISceneLoaderScreen;

// Fades the cover of ShowSceneLoaderCommand out (the loading screen's HideSmooth) without waiting for
// the fade. No signal runs it in this game.
class ReleaseSceneLoaderCommand : public engine::di::Command {
public:
    explicit ReleaseSceneLoaderCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    ISceneLoaderScreen* _loader;
};

}  // namespace campfire
