#pragma once

#include "engine/di/Command.h"
#include "engine/routines/Routine.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// The campfire goes up one level with its whole show: windows close, the camera flies to the
// fire, the banner plays, the light grows, castaways the new light reaches are unlocked, and
// control returns. 9.4 s without survivor dialogs.
class UpgradeCampfireCommand : public engine::di::Command {
public:
    static constexpr float kHudHideWait = 0.25f;
    static constexpr float kBannerWait = 0.25f;
    static constexpr float kEvolutionWait = 4.95f;
    static constexpr float kZoomOutWait = 0.2f;
    static constexpr float kZoomOutHold = 2.25f;
    static constexpr float kReturnHold = 1.5f;
    static constexpr float kCloseZoom = 11.f;
    static constexpr float kWideZoom = 17.f;

    explicit UpgradeCampfireCommand(engine::di::Injector& injector) : _injector(injector) {}
    void Execute() override;

private:
    engine::Routine Upgrade();

    engine::di::Injector& _injector;
};

}  // namespace campfire
