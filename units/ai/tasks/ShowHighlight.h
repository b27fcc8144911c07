#pragma once

#include "units/ai/AUnitAction.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Shows the unit's selection highlight, at once when `_instant`.
class ShowHighlight : public AUnitAction {
public:
    static void ReadFields(ShowHighlight& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    bool _instant = false;
};

}  // namespace campfire
