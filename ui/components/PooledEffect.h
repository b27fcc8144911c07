#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace campfire {

class IPoolService;

// A one-shot effect (a puff, a splash, a burst) taken from the pool: placed, its particle
// systems started from the beginning, and back in the pool `lifetime` game seconds later. The
// wait lives on the effect itself, so an effect destroyed with its scene first ends it quietly.
class PooledEffect {
public:
    // The effect made from "Templates/<templateName>"; nullptr (nothing shown) without a pool,
    // a name or its template (the loader logs a missing one).
    static engine::SceneObject* Play(IPoolService* pool, engine::Runtime& runtime, const std::string& templateName,
                                     const glm::vec3& at, float lifetime);
};

}  // namespace campfire
