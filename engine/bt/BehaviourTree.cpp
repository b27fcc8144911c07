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
        _runs[i].kind = def.kind;
        _runs[i].abort = def.abort;
        _runs[i].children = def.children.data();
        _runs[i].childCount = static_cast<int>(def.children.size());
        if (def.kind != Kind::Task) continue;
        TaskFields fields(def.fields);
        _runs[i].task = def.factory(fields);
        _runs[i].task->_owner = this;
        _runs[i].task->_typeName = &def.type;
        _runs[i].conditional = _runs[i].task->IsConditional();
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
    // Already disabled: a stop still ends a paused tree.
    if (_state == RunState::Running || (_state == RunState::Paused && !pauseWhenDisabled)) Halt(pauseWhenDisabled);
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
    const NodeRun& r = _runs[static_cast<std::size_t>(node)];
    for (int k = 0; k < r.childCount; ++k) _runs[static_cast<std::size_t>(r.children[k])].last = TaskStatus::Inactive;
}

TaskStatus BehaviourTree::Run(int node) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    const bool fresh = r.status != TaskStatus::Running;
    if (fresh) {
        r.status = TaskStatus::Running;
        r.index = 0;
        r.count = 0;
        ResetChildren(node);
    }
    TaskStatus s = TaskStatus::Running;
    switch (r.kind) {
        case Kind::Task: s = RunTask(node, fresh); break;
        case Kind::Sequence:
        case Kind::Selector: s = RunBranch(node, fresh); break;
        case Kind::Parallel: s = RunParallel(node, fresh); break;
        case Kind::Inverter:
            s = Run(r.children[0]);
            if (s == TaskStatus::Success)
                s = TaskStatus::Failure;
            else if (s == TaskStatus::Failure)
                s = TaskStatus::Success;
            break;
        case Kind::ForceSuccess:
            s = Run(r.children[0]);
            if (s != TaskStatus::Running) s = TaskStatus::Success;
            break;
        case Kind::UntilFailure:
            // One run of the child per tick at most, so a child that finishes at once cannot spin.
            s = Run(r.children[0]) == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Running;
            break;
        case Kind::Repeat: {
            const TaskStatus child = Run(r.children[0]);
            if (child == TaskStatus::Running) break;
            ++r.count;
            const auto& def = _tree->nodes[static_cast<std::size_t>(node)];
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
    const NodeRun& branch = _runs[static_cast<std::size_t>(composite)];
    for (int k = 0; k < branch.childCount; ++k) {
        const int c = branch.children[k];
        NodeRun& r = _runs[static_cast<std::size_t>(c)];
        if (!r.conditional || r.last == TaskStatus::Inactive) continue;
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
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    const int* children = r.children;
    const bool sequence = r.kind == Kind::Sequence;
    bool pending = false;
    TaskStatus pendingStatus = TaskStatus::Inactive;

    if (!fresh) {
        // Conditional aborts: earlier (higher-priority) children are asked again, in order.
        const int running = r.index;
        for (int k = 0; k < running && !pending; ++k) {
            const int child = children[k];
            NodeRun& cr = _runs[static_cast<std::size_t>(child)];
            if (AbortsSelf(r.abort) && cr.conditional) {
                const TaskStatus before = cr.last;
                const TaskStatus now = Evaluate(child);
                if (_state != RunState::Running) return TaskStatus::Failure;
                if (now == before) continue;
                Abort(children[running]);
                if (now != TaskStatus::Running) cr.last = now;
                r.index = k;
                pending = true;
                pendingStatus = now;
            } else if (IsBranch(cr.kind) && AbortsLowerPriority(cr.abort)) {
                if (!AskLowerPriority(child)) continue;
                if (_state != RunState::Running) return TaskStatus::Failure;
                Abort(children[running]);
                Abort(child);
                r.index = k;
                break;  // the composite runs again from its start below
            }
        }
        if (_state != RunState::Running) return TaskStatus::Failure;
    }

    const int n = r.childCount;
    while (true) {
        const int child = children[r.index];
        const TaskStatus s = pending ? pendingStatus : Run(child);
        pending = false;
        if (_state != RunState::Running) return TaskStatus::Failure;
        if (s == TaskStatus::Running) return s;
        if (sequence == (s == TaskStatus::Failure)) return s;
        if (++r.index >= n) return sequence ? TaskStatus::Success : TaskStatus::Failure;
    }
}

TaskStatus BehaviourTree::RunParallel(int node, bool /*fresh*/) {
    const NodeRun& r = _runs[static_cast<std::size_t>(node)];
    const int* children = r.children;
    const int n = r.childCount;
    bool all = true;
    for (int k = 0; k < n; ++k) {
        const int c = children[k];
        if (_runs[static_cast<std::size_t>(c)].last == TaskStatus::Success) continue;  // done in this run
        const TaskStatus s = Run(c);
        if (_state != RunState::Running) return TaskStatus::Failure;
        if (s == TaskStatus::Failure) {
            for (int j = 0; j < n; ++j) Abort(children[j]);
            return s;
        }
        if (s == TaskStatus::Running) all = false;
    }
    return all ? TaskStatus::Success : TaskStatus::Running;
}

void BehaviourTree::Abort(int node) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    if (r.status != TaskStatus::Running) return;
    for (int k = 0; k < r.childCount; ++k) Abort(r.children[k]);
    r.status = TaskStatus::Inactive;
    if (r.task) r.task->OnEnd();
}

}  // namespace engine::bt
