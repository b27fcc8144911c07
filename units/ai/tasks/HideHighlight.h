#pragma once

#include "units/ai/AUnitAction.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Hides the unit's selection highlight, at once when `_instant`.
class HideHighlight : public AUnitAction {
public:
    static void ReadFields(HideHighlight& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    bool _instant = false;
};

}  // namespace campfire
