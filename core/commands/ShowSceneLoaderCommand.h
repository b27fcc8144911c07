#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class ISceneLoaderScreen;

// Covers the screen with the loading screen without its bar (its SetToSceneLoader).
// No signal runs it in this game.
class ShowSceneLoaderCommand : public engine::di::Command {
public:
    explicit ShowSceneLoaderCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    ISceneLoaderScreen* _loader;
};

}  // namespace campfire
