#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/bt/Blackboard.h"
#include "engine/bt/Task.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "engine/scene/Component.h"

namespace engine::bt {

// Runs one instance of a tree for its scene object: one task object per task node, built when
// the tree is set and kept for the component's life. Enabling starts the tree from its root with
// a fresh blackboard, or resumes it when it was paused; disabling stops it (every running task
// hears OnEnd) or, with `pauseWhenDisabled`, pauses it with its tasks and blackboard intact.
// While running, the tree is ticked once per frame.
class BehaviourTree : public Component {
public:
    enum class RunState { Stopped, Running, Paused, Completed };

    // Builds the instance; a null tree leaves the component without one. Stops a running tree.
    void SetTree(std::shared_ptr<const TreeAsset> tree);
    const TreeAsset* Tree() const { return _tree.get(); }

    // Enables the component and starts (or resumes) the tree; restarts a completed tree.
    void EnableBehaviour();
    // Disables the component: a pause when `pauseWhenDisabled`, else a full stop (also of a
    // tree paused before).
    void DisableBehaviour();

    // One pass over the running tree (the component's Update does this each frame).
    void Tick();

    RunState State() const { return _state; }
    bool IsRunning() const { return _state == RunState::Running; }
    // The root's last answer (Inactive before the first tick).
    TaskStatus RootStatus() const { return _rootStatus; }

    Blackboard& Variables() { return _variables; }
    const Blackboard& Variables() const { return _variables; }

    // The task object of a task node (depth-first index), for the game's tools and tests.
    Task* TaskAt(int node) const;
    int NodeCount() const { return static_cast<int>(_runs.size()); }

    bool pauseWhenDisabled = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Told after a fresh start has reset the blackboard, before the first tick.
    virtual void OnTreeStart() {}

private:
    // One node's run state, packed so that a tick walks few cache lines; what never changes
    // (kind, aborts, children) is read from the shared tree's steps.
    struct NodeRun {
        std::uint8_t status = 0;  // a TaskStatus: Running while active
        std::uint8_t last = 0;    // the last finished answer in the parent's run
        bool warned = false;
        int cursor = 0;  // sequence and selector: the current child; repeat: finished runs of the child
        Task* task = nullptr;  // task nodes: owned by _tasks
    };

    static TaskStatus Of(std::uint8_t s) { return static_cast<TaskStatus>(s); }
    static std::uint8_t To(TaskStatus s) { return static_cast<std::uint8_t>(s); }
    const int* ChildrenOf(int node) const { return _links + _steps[node].firstChild; }

    void Begin();
    void Halt(bool pause);
    TaskStatus Run(int node);
    TaskStatus RunBranch(int node, bool fresh);
    TaskStatus RunParallel(int node, bool fresh);
    TaskStatus RunTask(int node, bool fresh);
    TaskStatus Evaluate(int node);
    bool AskLowerPriority(int composite);
    void Abort(int node);
    TaskStatus Checked(int node, TaskStatus s);
    void ResetChildren(int node);

    std::shared_ptr<const TreeAsset> _tree;
    const TreeAsset::Step* _steps = nullptr;  // into _tree
    const int* _links = nullptr;              // into _tree
    std::vector<NodeRun> _runs;
    std::vector<std::unique_ptr<Task>> _tasks;  // by node; null for composites
    // The run entries and tasks the last tick called: a tick mostly calls the same ones again,
    // so it asks for them all at once before the walk reaches them one by one.
    static constexpr int kWarmSlots = 32;
    std::array<const void*, kWarmSlots> _warm{};
    int _warmCount = 0;
    void Warm(const void* a, const void* b) {
        if (_warmCount + 2 > kWarmSlots) return;
        _warm[static_cast<std::size_t>(_warmCount++)] = a;
        _warm[static_cast<std::size_t>(_warmCount++)] = b;
    }
    Blackboard _variables;
    RunState _state = RunState::Stopped;
    TaskStatus _rootStatus = TaskStatus::Inactive;
};

}  // namespace engine::bt
