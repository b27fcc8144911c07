#pragma once

#include <array>

#include "units/ai/AUnitAction.h"
#include "units/animation/eAnimState.h"

namespace campfire {

// Sleeps at the campfire under the sleep bubble, changing its idle animation every 7.5 to
// 12.5 s; runs until the tree cuts it. The timer is kept across runs: a task entered again
// first lets its time left run out.
class IdleAtCampfire : public AUnitAction {
public:
    static constexpr std::array<eAnimState, 3> IDLE_ANIMS{eAnimState::CampFire, eAnimState::CampFire_2, eAnimState::CampFire_3};
    static constexpr float kMinAnimTime = 7.5f;
    static constexpr float kMaxAnimTime = 12.5f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    float Timer() const { return timer; }

private:
    float timer = 0.f;
};

}  // namespace campfire
