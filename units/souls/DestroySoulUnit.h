#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The end of a popped soul: a burst over it, the souls model told, the pop sound, and the kill
// (its zone returns it to the pool).
class DestroySoulUnit : public AUnitAction {
public:
    static constexpr float kBurstHeight = 0.75f;
    static constexpr float kBurstTime = 1.f;

    engine::bt::TaskStatus OnUpdate() override;

private:
    void Burst(Unit& unit);
};

}  // namespace campfire
