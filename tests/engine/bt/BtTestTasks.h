#pragma once

#include <string>
#include <vector>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/Task.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeLibrary.h"

namespace bttest {

using engine::bt::TaskStatus;

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// An action that writes its hooks to the trace, answers Running for `ticks` updates, then
// `result`. `starts` is a field of the task object and so counts across runs.
struct Probe : engine::bt::Action {
    std::string name;
    int ticks = 0;
    std::string result = "Success";
    int starts = 0;
    int updates = 0;
    bool stopOnEnd = false;

    void OnStart() override {
        ++starts;
        updates = 0;
        Trace().push_back("start " + name);
    }
    TaskStatus OnUpdate() override {
        Trace().push_back("update " + name);
        if (updates++ < ticks) return TaskStatus::Running;
        if (result == "None") return TaskStatus::Inactive;
        return result == "Success" ? TaskStatus::Success : TaskStatus::Failure;
    }
    void OnEnd() override {
        Trace().push_back("end " + name);
        if (stopOnEnd) Owner().DisableBehaviour();
    }
    static void Read(Probe& p, engine::bt::TaskFields& f) {
        f.Required("name", p.name);
        f.Optional("ticks", p.ticks);
        f.Optional("result", p.result);
        f.Optional("stopOnEnd", p.stopOnEnd);
        if (p.result != "Success" && p.result != "Failure" && p.result != "None") f.Fail("bad result " + p.result);
    }
};

// A condition on a bool variable of the blackboard; while the variable `wait` is true it
// answers Running.
struct Flag : engine::bt::Conditional {
    std::string var;
    std::string wait;
    TaskStatus OnUpdate() override {
        Trace().push_back("ask " + var);
        if (!wait.empty() && Owner().Variables().Get<bool>(wait)) return TaskStatus::Running;
        return Owner().Variables().Get<bool>(var) ? TaskStatus::Success : TaskStatus::Failure;
    }
    static void Read(Flag& c, engine::bt::TaskFields& f) {
        f.Required("var", c.var);
        f.Optional("wait", c.wait);
    }
};

// Writes a float variable; used to show that a restart gets a fresh blackboard.
struct Write : engine::bt::Action {
    std::string var;
    float value = 0.f;
    TaskStatus OnUpdate() override {
        Owner().Variables().Set<float>(var, value);
        return TaskStatus::Success;
    }
    static void Read(Write& w, engine::bt::TaskFields& f) {
        f.Required("var", w.var);
        f.Required("value", w.value);
    }
};

inline engine::bt::TaskRegistry MakeRegistry() {
    engine::bt::TaskRegistry r;
    r.Register<Probe>("Probe", &Probe::Read);
    r.Register<Flag>("Flag", &Flag::Read);
    r.Register<Write>("Write", &Write::Read);
    return r;
}

}  // namespace bttest
