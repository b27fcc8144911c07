#include "engine/bt/BehaviourTree.h"

#include "engine/log/Log.h"

namespace engine::bt {

namespace {
using Kind = TreeAsset::Kind;
bool IsBranch(Kind k) { return k == Kind::Sequence || k == Kind::Selector; }
}  // namespace

void BehaviourTree::SetTree(std::shared_ptr<const TreeAsset> tree) {
    if (_state == RunState::Running || _state == RunState::Paused) Halt(false);
    _tree = std::move(tree);
    _runs.clear();
    _state = RunState::Stopped;
    _rootStatus = TaskStatus::Inactive;
    if (!_tree) return;
    _runs.resize(_tree->nodes.size());
    for (std::size_t i = 0; i < _tree->nodes.size(); ++i) {
        const auto& def = _tree->nodes[i];
        if (def.kind != Kind::Task) continue;
        TaskFields fields(def.fields);
        _runs[i].task = def.factory(fields);
        _runs[i].task->_owner = this;
        _runs[i].task->_typeName = &def.type;
    }
    for (auto& r : _runs)
        if (r.task) r.task->OnAwake();
    if (IsActiveAndEnabled()) Begin();
}

void BehaviourTree::EnableBehaviour() {
    if (!Enabled()) {
        SetEnabled(true);  // OnEnable begins when the object is active
        return;
    }
    if (IsActiveAndEnabled() && _state != RunState::Running) Begin();
}

void BehaviourTree::DisableBehaviour() {
    if (Enabled()) {
        SetEnabled(false);
        return;
    }
    if (_state == RunState::Running) Halt(pauseWhenDisabled);
}

void BehaviourTree::OnEnable() { Begin(); }
void BehaviourTree::OnDisable() { Halt(pauseWhenDisabled); }
void BehaviourTree::OnDestroy() { Halt(false); }
void BehaviourTree::Update() { Tick(); }

void BehaviourTree::Begin() {
    if (!_tree) return;
    if (_state == RunState::Paused) {
        _state = RunState::Running;
        return;
    }
    if (_state == RunState::Running) return;
    for (auto& r : _runs) {
        r.status = TaskStatus::Inactive;
        r.last = TaskStatus::Inactive;
        r.index = 0;
        r.count = 0;
    }
    _variables = _tree->variables;
    _rootStatus = TaskStatus::Inactive;
    _state = RunState::Running;
    OnTreeStart();
}

void BehaviourTree::Halt(bool pause) {
    if (_state == RunState::Running && pause) {
        _state = RunState::Paused;
        return;
    }
    if (_state != RunState::Running && _state != RunState::Paused) return;
    _state = RunState::Stopped;  // first, so that an OnEnd that disables again finds nothing to do
    if (!_runs.empty()) Abort(0);
}

Task* BehaviourTree::TaskAt(int node) const {
    if (node < 0 || node >= NodeCount()) return nullptr;
    return _runs[static_cast<std::size_t>(node)].task.get();
}

void BehaviourTree::Tick() {
    if (_state != RunState::Running || _runs.empty()) return;
    const TaskStatus s = Run(0);
    if (_state != RunState::Running) return;  // a task stopped or paused the tree
    _rootStatus = s;
    if (s == TaskStatus::Running) return;
    if (!_tree->restartWhenComplete) _state = RunState::Completed;
    // A restarting tree starts its root again on the next tick.
}

TaskStatus BehaviourTree::Checked(int node, TaskStatus s) {
    if (s == TaskStatus::Success || s == TaskStatus::Failure || s == TaskStatus::Running) return s;
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    if (!r.warned) {
        r.warned = true;
        log::Warning("BT :: Task '" + _tree->nodes[static_cast<std::size_t>(node)].type + "' of tree '" + _tree->name +
                     "' answered no status; counted as a failure");
    }
    return TaskStatus::Failure;
}

void BehaviourTree::ResetChildren(int node) {
    for (int c : _tree->nodes[static_cast<std::size_t>(node)].children) {
        _runs[static_cast<std::size_t>(c)].last = TaskStatus::Inactive;
    }
}

TaskStatus BehaviourTree::Run(int node) {
    const auto& def = _tree->nodes[static_cast<std::size_t>(node)];
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    const bool fresh = r.status != TaskStatus::Running;
    if (fresh) {
        r.status = TaskStatus::Running;
        r.index = 0;
        r.count = 0;
        ResetChildren(node);
    }
    TaskStatus s = TaskStatus::Running;
    switch (def.kind) {
        case Kind::Task: s = RunTask(node, fresh); break;
        case Kind::Sequence:
        case Kind::Selector: s = RunBranch(node, fresh); break;
        case Kind::Parallel: s = RunParallel(node, fresh); break;
        case Kind::Inverter:
            s = Run(def.children[0]);
            if (s == TaskStatus::Success)
                s = TaskStatus::Failure;
            else if (s == TaskStatus::Failure)
                s = TaskStatus::Success;
            break;
        case Kind::ForceSuccess:
            s = Run(def.children[0]);
            if (s != TaskStatus::Running) s = TaskStatus::Success;
            break;
        case Kind::UntilFailure:
            // One run of the child per tick at most, so a child that finishes at once cannot spin.
            s = Run(def.children[0]) == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Running;
            break;
        case Kind::Repeat: {
            const TaskStatus child = Run(def.children[0]);
            if (child == TaskStatus::Running) break;
            ++r.count;
            if (def.endOnFailure && child == TaskStatus::Failure)
                s = TaskStatus::Failure;
            else if (def.repeatCount > 0 && r.count >= def.repeatCount)
                s = child;
            break;
        }
    }
    // A node cut while it ran (an OnEnd that stopped the tree) is left as the cut left it.
    if (_state != RunState::Running) return TaskStatus::Failure;
    if (s != TaskStatus::Running) {
        r.status = TaskStatus::Inactive;
        r.last = s;
    }
    return s;
}

TaskStatus BehaviourTree::RunTask(int node, bool fresh) {
    Task& task = *_runs[static_cast<std::size_t>(node)].task;
    if (fresh) task.OnStart();
    if (_state != RunState::Running) return TaskStatus::Failure;
    const TaskStatus s = Checked(node, task.OnUpdate());
    if (s != TaskStatus::Running && _state == RunState::Running) {
        _runs[static_cast<std::size_t>(node)].status = TaskStatus::Inactive;  // OnEnd may look
        task.OnEnd();
    }
    return s;
}

TaskStatus BehaviourTree::Evaluate(int node) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    r.status = TaskStatus::Running;
    r.task->OnStart();
    const TaskStatus s = Checked(node, r.task->OnUpdate());
    if (s != TaskStatus::Running) {
        r.status = TaskStatus::Inactive;
        r.task->OnEnd();
    }
    return s;
}

bool BehaviourTree::AskLowerPriority(int composite) {
    bool changed = false;
    for (int c : _tree->nodes[static_cast<std::size_t>(composite)].children) {
        NodeRun& r = _runs[static_cast<std::size_t>(c)];
        if (!r.task || !r.task->IsConditional() || r.last == TaskStatus::Inactive) continue;
        const TaskStatus s = Evaluate(c);
        if (s == TaskStatus::Running) Abort(c);
        if (s != r.last) {
            changed = true;
            break;
        }
    }
    return changed;
}

TaskStatus BehaviourTree::RunBranch(int node, bool fresh) {
    const auto& def = _tree->nodes[static_cast<std::size_t>(node)];
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    const bool sequence = def.kind == Kind::Sequence;
    bool pending = false;
    TaskStatus pendingStatus = TaskStatus::Inactive;

    if (!fresh) {
        // Conditional aborts: earlier (higher-priority) children are asked again, in order.
        const int running = r.index;
        for (int k = 0; k < running && !pending; ++k) {
            const int child = def.children[static_cast<std::size_t>(k)];
            NodeRun& cr = _runs[static_cast<std::size_t>(child)];
            const auto& cdef = _tree->nodes[static_cast<std::size_t>(child)];
            if (AbortsSelf(def.abort) && cr.task && cr.task->IsConditional()) {
                const TaskStatus before = cr.last;
                const TaskStatus now = Evaluate(child);
                if (_state != RunState::Running) return TaskStatus::Failure;
                if (now == before) continue;
                Abort(def.children[static_cast<std::size_t>(running)]);
                if (now != TaskStatus::Running) cr.last = now;
                r.index = k;
                pending = true;
                pendingStatus = now;
            } else if (IsBranch(cdef.kind) && AbortsLowerPriority(cdef.abort)) {
                if (!AskLowerPriority(child)) continue;
                if (_state != RunState::Running) return TaskStatus::Failure;
                Abort(def.children[static_cast<std::size_t>(running)]);
                Abort(child);
                r.index = k;
                break;  // the composite runs again from its start below
            }
        }
        if (_state != RunState::Running) return TaskStatus::Failure;
    }

    const int n = static_cast<int>(def.children.size());
    while (true) {
        const int child = def.children[static_cast<std::size_t>(r.index)];
        const TaskStatus s = pending ? pendingStatus : Run(child);
        pending = false;
        if (_state != RunState::Running) return TaskStatus::Failure;
        if (s == TaskStatus::Running) return s;
        if (sequence == (s == TaskStatus::Failure)) return s;
        if (++r.index >= n) return sequence ? TaskStatus::Success : TaskStatus::Failure;
    }
}

TaskStatus BehaviourTree::RunParallel(int node, bool /*fresh*/) {
    const auto& def = _tree->nodes[static_cast<std::size_t>(node)];
    bool all = true;
    for (int c : def.children) {
        if (_runs[static_cast<std::size_t>(c)].last == TaskStatus::Success) continue;  // done in this run
        const TaskStatus s = Run(c);
        if (_state != RunState::Running) return TaskStatus::Failure;
        if (s == TaskStatus::Failure) {
            for (int other : def.children) Abort(other);
            return s;
        }
        if (s == TaskStatus::Running) all = false;
    }
    return all ? TaskStatus::Success : TaskStatus::Running;
}

void BehaviourTree::Abort(int node) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    if (r.status != TaskStatus::Running) return;
    for (int c : _tree->nodes[static_cast<std::size_t>(node)].children) Abort(c);
    r.status = TaskStatus::Inactive;
    if (r.task) r.task->OnEnd();
}

}  // namespace engine::bt
