#pragma once

#include <string>

#include "engine/bt/TaskStatus.h"

namespace engine::bt {

class BehaviourTree;

// A leaf of a behaviour tree, supplied by the game and registered by name. One object per node
// per tree instance, kept for the instance's life: its fields persist from one run to the next.
// OnStart when the node becomes active, OnUpdate on each tick while active (the first on the
// tick of OnStart), OnEnd when it stops, whether it finished or was cut.
class Task {
public:
    virtual ~Task() = default;

    // Conditions may be asked again by conditional aborts.
    virtual bool IsConditional() const { return false; }

    virtual void OnAwake() {}  // once, when the instance is built
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}

    BehaviourTree& Owner() const { return *_owner; }
    const std::string& TypeName() const { return *_typeName; }

private:
    friend class BehaviourTree;
    BehaviourTree* _owner = nullptr;
    const std::string* _typeName = nullptr;
};

// Base of the game's actions.
class Action : public Task {};

// Base of the game's conditions: they answer Success or Failure (or Running while they wait).
class Conditional : public Task {
public:
    bool IsConditional() const final { return true; }
};

}  // namespace engine::bt
