#pragma once

#include "engine/bt/Task.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Waits `_count` ticks: since the first update comes on the tick of the start, a count of 1
// ends on the next tick and 0 on the first. Not tied to units.
class WaitFrame : public engine::bt::Action {
public:
    static void ReadFields(WaitFrame& t, engine::bt::TaskFields& f);

    void OnStart() override { _left = _count; }
    engine::bt::TaskStatus OnUpdate() override;

    int _count = 1;

private:
    int _left = 0;
};

}  // namespace campfire
