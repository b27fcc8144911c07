#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/TypeKey.h"

namespace engine::di {

class Injector;

// One binding: how an instance is made (or found), and the instance once it exists.
struct Binding {
    enum class Kind { Singleton, Value, NewSceneObject, ExistingSceneObject, ChildOfContext };

    Kind kind = Kind::Singleton;
    std::string typeName;
    bool crossContext = false;
    // Makes the instance; returns the pointer to hand out and what keeps it alive (may be empty
    // when a scene object owns the instance).
    std::function<void*(Injector&, std::shared_ptr<void>& keepAlive)> make;
    void* instance = nullptr;
    std::shared_ptr<void> owned;
    bool creating = false;
};

}  // namespace engine::di
