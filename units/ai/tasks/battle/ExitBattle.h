#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Leaves the battle (which stops once a side is empty), forgets the target and gives its stand
// point back; an unhurt unit hides its bar.
class ExitBattle : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire
