/*
 * Runs a tree kept as flat arrays indexed by node number, with the root at 0, one walk per Update.
 * SetTree builds the tasks and the per-node run records, Begin resets the records and copies the
 * variables, and Tick runs the root, from which Run recurses through the children. A record's
 * `status` says whether the node is in the middle of a run, while `last` holds its latest finished
 * result, which conditional aborts compare with a new answer. A task callback may stop or pause
 * the tree, so the walk checks _state on its way and unwinds with a Failure that Tick discards.
 */
#include "engine/bt/BehaviourTree.h"

#include "engine/log/Log.h"

namespace engine::bt {

namespace {
using Kind = TreeAsset::Kind;
bool IsBranch(Kind k) { return k == Kind::Sequence || k == Kind::Selector; }
constexpr std::uint8_t kInactive = static_cast<std::uint8_t>(TaskStatus::Inactive);
constexpr std::uint8_t kRunning = static_cast<std::uint8_t>(TaskStatus::Running);
}  // namespace

void BehaviourTree::SetTree(std::shared_ptr<const TreeAsset> tree) {
    // The old tree is halted while its tasks and arrays still exist, because cutting it calls
    // OnEnd on its running tasks.
    if (_state == RunState::Running || _state == RunState::Paused) Halt(false);
    _tree = std::move(tree);
    _runs.clear();
    _tasks.clear();
    _warmCount = 0;
    _steps = nullptr;
    _links = nullptr;
    _state = RunState::Stopped;
    _rootStatus = TaskStatus::Inactive;
    if (!_tree) return;
    // Raw pointers into the asset's arrays; they hold as long as _tree keeps this asset alive.
    _steps = _tree->steps.data();
    _links = _tree->links.data();
    _runs.resize(_tree->nodes.size());
    _tasks.resize(_tree->nodes.size());
    for (std::size_t i = 0; i < _tree->nodes.size(); ++i) {
        const auto& def = _tree->nodes[i];
        if (def.kind != Kind::Task) continue;
        TaskFields fields(def.fields);
        _tasks[i] = def.factory(fields);
        _tasks[i]->_owner = this;
        _tasks[i]->_typeName = &def.type;
        _runs[i].task = _tasks[i].get();
    }
    // A second loop, so that every task of the tree exists before the first OnAwake runs.
    for (auto& t : _tasks)
        if (t) t->OnAwake();
    // A component that is already active gets no new OnEnable, so the new tree is started here.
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

// A paused tree only switches back to Running: cursors, variables and started tasks stay, and no
// OnStart is repeated. From the other states it begins from scratch.
void BehaviourTree::Begin() {
    if (!_tree) return;
    if (_state == RunState::Paused) {
        _state = RunState::Running;
        return;
    }
    if (_state == RunState::Running) return;
    for (auto& r : _runs) {
        r.status = kInactive;
        r.last = kInactive;
        r.cursor = 0;
    }
    // Values written during an earlier run are dropped here. A tree that restarts by itself after
    // completing does not pass through Begin and keeps them.
    _variables = _tree->variables;
    _rootStatus = TaskStatus::Inactive;
    _state = RunState::Running;
    OnTreeStart();
}

// Pausing freezes a running tree without any OnEnd, so it can go on later; stopping cuts the
// running nodes through Abort.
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
    return _tasks[static_cast<std::size_t>(node)].get();
}

void BehaviourTree::Tick() {
    if (_state != RunState::Running || _runs.empty()) return;
    // The prefetch is only a cache hint and changes no result; the list starts empty again for
    // this tick.
    for (int i = 0; i < _warmCount; ++i) __builtin_prefetch(_warm[static_cast<std::size_t>(i)]);
    _warmCount = 0;
    const TaskStatus s = Run(0);
    if (_state != RunState::Running) return;  // a task stopped or paused the tree
    _rootStatus = s;
    if (s == TaskStatus::Running) return;
    if (!_tree->restartWhenComplete) _state = RunState::Completed;
    // A restarting tree starts its root again on the next tick.
}

// Turns any answer but Success, Failure or Running into Failure. The warning comes once per node
// until SetTree builds new records, so a task asked every tick does not flood the log.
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

// An Inactive `last` means "not finished in this run". A stale Success would make RunParallel skip
// the child, and a stale answer would make AskLowerPriority ask a child that the new run never
// reached.
void BehaviourTree::ResetChildren(int node) {
    const int* children = ChildrenOf(node);
    const int n = _steps[node].childCount;
    for (int k = 0; k < n; ++k) _runs[static_cast<std::size_t>(children[k])].last = kInactive;
}

TaskStatus BehaviourTree::Run(int node) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    const TreeAsset::Step& step = _steps[node];
    const bool fresh = r.status != kRunning;
    if (fresh) {
        // Marked before the children run, because Abort goes down only through nodes that are
        // Running.
        r.status = kRunning;
        r.cursor = 0;
        ResetChildren(node);
    }
    TaskStatus s = TaskStatus::Running;
    switch (step.kind) {
        case Kind::Task: s = RunTask(node, fresh); break;
        case Kind::Sequence:
        case Kind::Selector: s = RunBranch(node, fresh); break;
        case Kind::Parallel: s = RunParallel(node, fresh); break;
        case Kind::Inverter:
            s = Run(_links[step.firstChild]);
            if (s == TaskStatus::Success)
                s = TaskStatus::Failure;
            else if (s == TaskStatus::Failure)
                s = TaskStatus::Success;
            break;
        case Kind::ForceSuccess:
            s = Run(_links[step.firstChild]);
            if (s != TaskStatus::Running) s = TaskStatus::Success;
            break;
        case Kind::UntilFailure:
            // One run of the child per tick at most, so a child that finishes at once cannot spin.
            s = Run(_links[step.firstChild]) == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Running;
            break;
        case Kind::Repeat: {
            const TaskStatus child = Run(_links[step.firstChild]);
            if (child == TaskStatus::Running) break;
            // Here the cursor counts finished child runs. With repeatCount 3 the third finish
            // makes it 3 and returns that run's result; with 0 the child repeats until a failure
            // ends it, if endOnFailure is set.
            ++r.cursor;
            const auto& def = _tree->nodes[static_cast<std::size_t>(node)];
            if (def.endOnFailure && child == TaskStatus::Failure)
                s = TaskStatus::Failure;
            else if (def.repeatCount > 0 && r.cursor >= def.repeatCount)
                s = child;
            break;
        }
    }
    // A node cut while it ran (an OnEnd that stopped the tree) is left as the cut left it.
    if (_state != RunState::Running) return TaskStatus::Failure;
    if (s != TaskStatus::Running) {
        r.status = kInactive;
        r.last = To(s);
    }
    return s;
}

TaskStatus BehaviourTree::RunTask(int node, bool fresh) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    Task& task = *r.task;
    const bool ends = _steps[node].ends;
    Warm(&r, &task);
    if (fresh && _steps[node].starts) task.OnStart();
    if (_state != RunState::Running) return TaskStatus::Failure;
    const TaskStatus s = Checked(node, task.OnUpdate());
    // If OnUpdate stopped the tree, Abort has already called OnEnd, and a second call would end
    // the task twice. If it paused the tree, the task stays Running and is updated again after the
    // resume.
    if (s != TaskStatus::Running && _state == RunState::Running) {
        _runs[static_cast<std::size_t>(node)].status = kInactive;  // OnEnd may look
        if (ends) task.OnEnd();
    }
    return s;
}

// Asks a conditional task again outside the normal walk, with its own start, update and end. It
// leaves `last` alone so that the caller can compare, and a Running answer leaves the task started
// for the caller to keep or abort.
TaskStatus BehaviourTree::Evaluate(int node) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    Task& task = *r.task;
    const bool ends = _steps[node].ends;
    Warm(&r, &task);
    r.status = kRunning;
    if (_steps[node].starts) task.OnStart();
    const TaskStatus s = Checked(node, task.OnUpdate());
    if (s != TaskStatus::Running) {
        r.status = kInactive;
        if (ends) task.OnEnd();
    }
    return s;
}

bool BehaviourTree::AskLowerPriority(int composite) {
    bool changed = false;
    const int* children = ChildrenOf(composite);
    const int n = _steps[composite].childCount;
    for (int k = 0; k < n; ++k) {
        const int c = children[k];
        const NodeRun& r = _runs[static_cast<std::size_t>(c)];
        // Children the composite did not reach have no answer to compare: in a sequence whose
        // first condition failed, only that one is asked.
        if (!_steps[c].conditional || r.last == kInactive) continue;
        const TaskStatus s = Evaluate(c);
        // The question must not stay open, as a changed composite starts afresh. Running also
        // counts as a change, since `last` only holds finished results.
        if (s == TaskStatus::Running) Abort(c);
        if (To(s) != r.last) {
            changed = true;
            break;
        }
    }
    return changed;
}

TaskStatus BehaviourTree::RunBranch(int node, bool fresh) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    const TreeAsset::Step& step = _steps[node];
    const int* children = _links + step.firstChild;
    const bool sequence = step.kind == Kind::Sequence;
    bool pending = false;
    TaskStatus pendingStatus = TaskStatus::Inactive;

    if (!fresh) {
        // Conditional aborts: earlier (higher-priority) children are asked again, in order.
        const int running = r.cursor;
        // Only children before the running one are asked, and the first change wins. Take a
        // sequence of a condition and a move, with the cursor at 1: when the condition turns from
        // Success to Failure, the move is aborted, the cursor goes back to 0 and the sequence
        // fails in the same tick.
        for (int k = 0; k < running && !pending; ++k) {
            const int child = children[k];
            const TreeAsset::Step& cs = _steps[child];
            if (step.abortsSelf && cs.conditional) {
                NodeRun& cr = _runs[static_cast<std::size_t>(child)];
                const TaskStatus before = Of(cr.last);
                const TaskStatus now = Evaluate(child);
                if (_state != RunState::Running) return TaskStatus::Failure;
                if (now == before) continue;
                Abort(children[running]);
                // A condition that now answers Running keeps its Running status, so the next tick
                // continues it without a second OnStart.
                if (now != TaskStatus::Running) cr.last = To(now);
                r.cursor = k;
                // Hands the fresh answer to the loop below, so the child is not run twice in one
                // tick.
                pending = true;
                pendingStatus = now;
            } else if (IsBranch(cs.kind) && cs.abortsLower) {
                if (!AskLowerPriority(child)) continue;
                if (_state != RunState::Running) return TaskStatus::Failure;
                Abort(children[running]);
                Abort(child);
                r.cursor = k;
                break;  // the composite runs again from its start below
            }
        }
        if (_state != RunState::Running) return TaskStatus::Failure;
    }

    const int n = step.childCount;
    while (true) {
        const int child = children[r.cursor];
        const TaskStatus s = pending ? pendingStatus : Run(child);
        pending = false;
        if (_state != RunState::Running) return TaskStatus::Failure;
        if (s == TaskStatus::Running) return s;
        // One test serves both kinds: a sequence ends at the first Failure (true == true), a
        // selector at the first Success (false == false). Otherwise the next child runs in the
        // same tick.
        if (sequence == (s == TaskStatus::Failure)) return s;
        if (++r.cursor >= n) return sequence ? TaskStatus::Success : TaskStatus::Failure;
    }
}

// Gives each unfinished child one run per tick. It succeeds once all have succeeded, perhaps on
// different ticks, and fails at the first failure.
TaskStatus BehaviourTree::RunParallel(int node, bool /*fresh*/) {
    const int* children = ChildrenOf(node);
    const int n = _steps[node].childCount;
    bool all = true;
    for (int k = 0; k < n; ++k) {
        const int c = children[k];
        if (Of(_runs[static_cast<std::size_t>(c)].last) == TaskStatus::Success) continue;  // done in this run
        const TaskStatus s = Run(c);
        if (_state != RunState::Running) return TaskStatus::Failure;
        if (s == TaskStatus::Failure) {
            // Abort ignores children that are not running, so finished ones get no second OnEnd.
            for (int j = 0; j < n; ++j) Abort(children[j]);
            return s;
        }
        if (s == TaskStatus::Running) all = false;
    }
    return all ? TaskStatus::Success : TaskStatus::Running;
}

// Cuts a running subtree from the leaves up, so a child's OnEnd comes before its parent is marked
// Inactive. Clearing the status before OnEnd keeps a nested Abort from ending the same task again;
// `last` stays as it was.
void BehaviourTree::Abort(int node) {
    NodeRun& r = _runs[static_cast<std::size_t>(node)];
    if (r.status != kRunning) return;
    const int* children = ChildrenOf(node);
    const int n = _steps[node].childCount;
    for (int k = 0; k < n; ++k) Abort(children[k]);
    r.status = kInactive;
    if (r.task && _steps[node].ends) r.task->OnEnd();
}

}  // namespace engine::bt
