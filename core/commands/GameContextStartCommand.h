/*
 * Declares the command that sets the frame rate and updates the overlay and loading screen as the
 * game context starts.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine {
class FrameClock;
}

namespace campfire {

class ISceneLoaderScreen;
class UiOverlayScreenController;

class GameContextStartCommand : public engine::di::Command {
public:
    explicit GameContextStartCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::FrameClock& _time;
    // Null when not bound, like _overlay.
    ISceneLoaderScreen* _loader;
    UiOverlayScreenController* _overlay;
};

}  // namespace campfire
