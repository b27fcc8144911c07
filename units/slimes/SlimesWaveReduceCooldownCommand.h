#pragma once

#include "core/rewarded/eRewardedPlacement.h"
#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// One rewarded video (or an ad ticket) takes a share of the cooldown between waves off; the
// share is fixed when the player presses, before the video plays.
class SlimesWaveReduceCooldownCommand : public engine::di::Command {
public:
    static constexpr eRewardedPlacement kPlacement = eRewardedPlacement::slimes_wave_reduce_time;

    explicit SlimesWaveReduceCooldownCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
