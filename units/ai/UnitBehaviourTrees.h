#pragma once

#include <memory>
#include <string_view>

#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeLibrary.h"

namespace engine {
class Assets;
}
namespace engine::di {
class Injector;
}

namespace campfire {

// The units' trees: the game's task types (each registered once, by the bindings) and the
// documents of content/BehaviourTrees, read and checked once each. The game's library comes with
// the units' tasks; one made from bare assets has none until a rig registers them.
class UnitBehaviourTrees {
public:
    explicit UnitBehaviourTrees(engine::di::Injector& injector);
    explicit UnitBehaviourTrees(const engine::Assets& assets) : _library(assets, _tasks) {}

    engine::bt::TaskRegistry& Tasks() { return _tasks; }
    // Null (logged) for a missing or refused document.
    std::shared_ptr<const engine::bt::TreeAsset> Load(std::string_view name) { return _library.Load(name); }

private:
    engine::bt::TaskRegistry _tasks;
    engine::bt::TreeLibrary _library;
};

}  // namespace campfire
