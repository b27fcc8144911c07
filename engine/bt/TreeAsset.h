#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bt/AbortType.h"
#include "engine/bt/Blackboard.h"
#include "engine/bt/FieldValue.h"
#include "engine/bt/TaskRegistry.h"

namespace engine::bt {

// A checked tree document, shared by every instance of it: the nodes in depth-first order (the
// root first), the declared variables and whether the tree starts again when its root finishes.
struct TreeAsset {
    enum class Kind : std::uint8_t { Task, Sequence, Selector, Parallel, Repeat, UntilFailure, Inverter, ForceSuccess };

    struct Node {
        Kind kind = Kind::Task;
        std::string type;  // as authored
        std::string path;  // "root/0/2", for log lines
        AbortType abort = AbortType::None;
        std::vector<int> children;
        int repeatCount = 0;  // Repeat: 0 repeats forever
        bool endOnFailure = false;
        bool conditional = false;                // tasks: the task is a condition
        TaskRegistry::Hooks hooks;               // tasks: whether OnStart and OnEnd do anything
        FieldList fields;                        // tasks: the authored fields
        TaskRegistry::Factory factory;           // tasks: from the registry that checked it
    };

    std::string name;
    bool restartWhenComplete = false;
    std::vector<Node> nodes;
    Blackboard variables;  // the starting values of each run

    // What the walk reads of a node each tick, packed and shared by every instance; a node's
    // children are `links[firstChild ..]`. Filled by Link once the nodes are complete.
    struct Step {
        Kind kind = Kind::Task;
        bool abortsSelf = false;
        bool abortsLower = false;
        bool conditional = false;
        bool starts = true;  // tasks: OnStart is called
        bool ends = true;    // tasks: OnEnd is called
        int firstChild = 0;
        int childCount = 0;
    };
    std::vector<Step> steps;
    std::vector<int> links;

    void Link();

    // Task for any name that is not one of the run time's composites or decorators.
    static Kind KindOf(std::string_view type);
};

}  // namespace engine::bt
