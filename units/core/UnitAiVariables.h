#pragma once

namespace campfire {

class Unit;

// Values the unit's behaviour reads and writes while it runs.
struct UnitAiVariables {
    // The unit that last hit this one in a fight; cleared by the units model when that unit goes.
    Unit* LastAttackedBy = nullptr;
};

}  // namespace campfire
