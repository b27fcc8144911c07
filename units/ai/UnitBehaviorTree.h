#pragma once

#include <memory>
#include <string>

#include "engine/bt/BehaviourTree.h"
#include "units/ai/UnitAiContext.h"
#include "units/core/IUnitBrain.h"
#include "units/core/UnitAiVariables.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class Unit;

// A unit's behaviour tree: the authored tree (`tree`, a document of content/BehaviourTrees)
// run for the unit, with the services of its context and a blackboard made fresh at each start.
// A stop is always a full stop; pausing is left to whoever sets `pauseWhenDisabled`.
class UnitBehaviorTree : public engine::bt::BehaviourTree, public IUnitBrain {
public:
    static void ReadFields(UnitBehaviorTree& c, const engine::ComponentFields& f);

    std::string tree;
    UnitAiContext AiContext;

    void InjectBrain(engine::di::Injector& injector) override;
    bool IsInjected() const override { return _injected; }
    void UninjectBrain() override;
    void StartController(Unit& unit) override;
    void StopController() override;
    UnitAiVariables* Variables() override { return _vars.get(); }

    Unit* GetUnit() const { return _unit; }

protected:
    void Update() override;

private:
    Unit* _unit = nullptr;
    std::unique_ptr<UnitAiVariables> _vars;
    bool _injected = false;
    bool _treeLoaded = false;
};

}  // namespace campfire
