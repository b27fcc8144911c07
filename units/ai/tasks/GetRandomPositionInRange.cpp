/*
 * Draws a distance and a ground direction, checks the resulting spot against the mesh and writes
 * it to TargetPosition, where MoveToPosition reads it. A rejected spot returns Running, so the
 * next update draws a new one.
 */
#include "units/ai/tasks/GetRandomPositionInRange.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/bt/BehaviourTree.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"

namespace campfire {

using engine::bt::TaskStatus;

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kAwayFromSpawn = 0.25f;

// A random direction on the ground, drawn as a point of the unit disc.
glm::vec3 RandomGroundDirection(engine::Random& random) {
    glm::vec2 p;
    // Points in the corners of the square are drawn again; keeping them would favour the
    // diagonals.
    do {
        p = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    } while (glm::dot(p, p) > 1.f);
    const float length = glm::length(p);
    // A point this close to the centre has no usable direction; the zero vector makes the spawn
    // the spot.
    if (length < kTiny) return glm::vec3(0.f);
    return glm::vec3(p.x / length, 0.f, p.y / length);
}

}  // namespace

TaskStatus GetRandomPositionInRange::OnUpdate() {
    Unit* unit = GetUnit();
    UnitAiVariables* vars = Variables();
    UnitControllers* modules = Controllers();
    if (!unit || !vars || !modules || !modules->Move) return TaskStatus::Failure;

    const float range = modules->Stats ? modules->Stats->GetStat(eUnitStats::Range).Current : 0.f;
    engine::Random& random = Owner()->GetRuntime().GetRandom();
    const float distance = random.Range(kMinDistance, range);
    glm::vec3 offset = RandomGroundDirection(random) * distance;

    const glm::vec3 position = unit->Position();
    const glm::vec3 toSpawn = vars->SpawnPosition - position;
    const float fromSpawn = glm::length(toSpawn);
    // The dot product is a length, as offset is not normalised. With the spawn at x 0 and the unit
    // at x 4, an offset of +2 gives -2 and is turned to -2, beyond the spawn.
    if (fromSpawn > kAwayFromSpawn && glm::dot(offset, toSpawn / fromSpawn) <= -0.5f) offset = -offset;

    if (modules->Move->GetDistanceOnNavmesh(vars->SpawnPosition + offset) > 2.f * range) {
        ++_retryCount;
        if (_retryCount <= RETRY_MAX) return TaskStatus::Running;
        offset = glm::vec3(0.f);
    }
    vars->TargetPosition = vars->SpawnPosition + offset;
    _retryCount = 0;
    return TaskStatus::Success;
}

}  // namespace campfire
