#pragma once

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
    enum class Kind { Task, Sequence, Selector, Parallel, Repeat, UntilFailure, Inverter, ForceSuccess };

    struct Node {
        Kind kind = Kind::Task;
        std::string type;  // as authored
        std::string path;  // "root/0/2", for log lines
        AbortType abort = AbortType::None;
        std::vector<int> children;
        int repeatCount = 0;  // Repeat: 0 repeats forever
        bool endOnFailure = false;
        FieldList fields;                        // tasks: the authored fields
        TaskRegistry::Factory factory;           // tasks: from the registry that checked it
    };

    std::string name;
    bool restartWhenComplete = false;
    std::vector<Node> nodes;
    Blackboard variables;  // the starting values of each run

    // Task for any name that is not one of the run time's composites or decorators.
    static Kind KindOf(std::string_view type);
};

}  // namespace engine::bt
