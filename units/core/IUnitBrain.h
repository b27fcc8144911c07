#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class Unit;
struct UnitAiVariables;

// What decides a unit's actions (its behaviour tree), as the unit starts and stops it.
class IUnitBrain {
public:
    virtual ~IUnitBrain() = default;

    virtual void InjectBrain(engine::di::Injector& injector) = 0;
    virtual bool IsInjected() const = 0;
    virtual void UninjectBrain() = 0;
    // A fresh blackboard, then the tree from its root.
    virtual void StartController(Unit& unit) = 0;
    // A full stop, not a pause.
    virtual void StopController() = 0;
    // The blackboard of the current run; null before the first start.
    virtual UnitAiVariables* Variables() = 0;
};

}  // namespace campfire
