#include "units/ai/UnitBehaviorTree.h"

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/core/Unit.h"

namespace campfire {

void UnitBehaviorTree::ReadFields(UnitBehaviorTree& c, const engine::ComponentFields& f) { f.Read("tree", c.tree); }

void UnitBehaviorTree::InjectBrain(engine::di::Injector& injector) {
    AiContext.Inject(injector);
    _injected = true;
    if (_treeLoaded) return;
    _treeLoaded = true;  // once: the task objects are kept for the unit's life
    if (tree.empty()) {
        engine::log::Warning("UNITS :: '" + Object().Name() + "' names no behaviour tree; it idles");
        return;
    }
    auto asset = injector.Get<UnitBehaviourTrees>().Load(tree);
    if (!asset) engine::log::Warning("UNITS :: '" + Object().Name() + "' has no tree '" + tree + "'; it idles");
    SetTree(std::move(asset));
}

void UnitBehaviorTree::UninjectBrain() {
    AiContext = {};
    _injected = false;
}

void UnitBehaviorTree::StartController(Unit& unit) {
    if (State() == RunState::Running || State() == RunState::Paused) {
        pauseWhenDisabled = false;  // a start never resumes
        DisableBehaviour();
    }
    _unit = &unit;
    _vars = std::make_unique<UnitAiVariables>();
    _vars->SpawnPosition = unit.Position();
    EnableBehaviour();
}

// Nearly every task reads the unit's modules and its variables: asked for before the walk, the
// lines come in beside the tree's own instead of one after another.
void UnitBehaviorTree::Update() {
    if (_unit) __builtin_prefetch(&_unit->_modules);
    if (_vars) __builtin_prefetch(_vars.get());
    engine::bt::BehaviourTree::Update();
}

void UnitBehaviorTree::StopController() {
    pauseWhenDisabled = false;
    DisableBehaviour();
    _unit = nullptr;
}

}  // namespace campfire
