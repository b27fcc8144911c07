#pragma once

namespace campfire {

class Survivor;

// A swap: the first takes the slot of the second, which becomes idle.
struct SurvivorReassignData {
    Survivor* SurvivorToAssign = nullptr;
    Survivor* SurvivorToUnassign = nullptr;
};

}  // namespace campfire
