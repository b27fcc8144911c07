#pragma once

namespace engine::bt {
class BehaviourTree;
}

namespace campfire {

class Unit;
class UnitBehaviorTree;
struct UnitAiContext;
struct UnitAiVariables;
struct UnitControllers;

// How every game task reaches its unit. Only Owner is the task's own; the rest follow from it
// and are empty when the tree running the task is not a unit's.
class IUnitData {
public:
    virtual ~IUnitData() = default;

    virtual engine::bt::BehaviourTree* Owner() const = 0;
    UnitBehaviorTree* OwnerUnit() const;
    campfire::Unit* GetUnit() const;
    UnitControllers* Controllers() const;
    UnitAiContext* Context() const;
    UnitAiVariables* Variables() const;

private:
    // A task's tree is set once, when the tree builds it: the unit's tree, found on first use,
    // is kept (not found is asked again: the answer is then empty each time anyway).
    mutable UnitBehaviorTree* _ownerUnit = nullptr;
};

}  // namespace campfire
