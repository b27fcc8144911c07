#pragma once

#include "core/scenes/ScenesData.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine {
class Runtime;
}

namespace campfire {

// A map has loaded: its walkable ground and obstacles become the navigation mesh walkers query,
// built in the background (walkers keep the old mesh until the new one is in).
// The opening cutscene has no ground to walk on and is passed over.
class BuildMapNavMeshCommand : public engine::di::Command {
public:
    BuildMapNavMeshCommand(engine::di::Injector& injector, const Maps& map);
    void Execute() override;

private:
    engine::Runtime& _runtime;
    Maps _map;
};

}  // namespace campfire
