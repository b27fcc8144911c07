#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/routines/Routine.h"
#include "units/core/AUnitModule.h"

namespace engine {
class ComponentFields;
class FrameClock;
}

namespace campfire {

// Walks a unit over the map and turns it. A path is asked of the navigation mesh once per move;
// then the unit's transform is moved point by point, at most once per frame, at its Speed stat
// times the speed modifier. Moves and timed turns run side by side as routines of the module.
class UnitMove : public AUnitModule {
public:
    using Completed = std::function<void()>;

    // A straight move ends this near its target.
    static constexpr float DistanceThreshold = 0.01f;

    static void ReadFields(UnitMove& c, const engine::ComponentFields& f);

    void Init(Unit* unit) override;

    bool IsMoving() const { return static_cast<bool>(_walk); }
    bool IsRotating() const { return static_cast<bool>(_look); }
    float MoveSpeedMod() const { return _speedModifier; }
    glm::vec3 MoveDirection() const { return _moveDirection; }
    // The destination while moving, else where the unit stands.
    glm::vec3 TargetPosition() const;

    void StopAllMovement(bool setToIdle);
    void LookAt(const glm::vec3& targetPosition);
    // One frame of turning toward the target (or along the direction); called every frame.
    void LookSmoothAt(const glm::vec3& targetPosition, float speed);
    void LookSmoothDirection(const glm::vec3& normalizedDirection, float speed);
    // Faces the target after `time` seconds, easing out; replaces a running timed turn.
    void LookSmoothTime(const glm::vec3& targetPosition, float time);
    void TeleportTo(const glm::vec3& position);
    void SetMoveSpeedModifier(float modifier) { _speedModifier = modifier; }

    // A straight move; the speed is read every frame.
    void MoveToPosition(const glm::vec3& targetPosition, bool setAnimState, Completed onCompleted);
    // One frame of a straight move, with no routine, animation or completion.
    void MoveTowardsOnce(const glm::vec3& targetPosition);
    void MoveToPositionByPath(const std::vector<glm::vec3>& path, bool setAnimState, bool smoothPath, Completed onCompleted);
    // A move along a navigation path; the speed is read once. False (logged "Invalid path ")
    // when no path joins the unit and the target: nothing moves and nothing completes.
    bool MoveToPositionByNavmesh(const glm::vec3& targetPosition, bool setAnimState, bool smoothPath, Completed onCompleted);
    void MoveUnit(const glm::vec3& moveOffset);

    bool CanReachDestination(const glm::vec3& target);
    // The length of the navigation path there (of the part found when it is partial); the
    // largest float when there is none.
    float GetDistanceOnNavmesh(const glm::vec3& target);
    // The corners of a complete path there, or nothing.
    std::vector<glm::vec3> GetNavmeshPath(const glm::vec3& target);
    // Resamples the points in place into points `step` apart along the same line.
    void GetSegmentedRoad(std::vector<glm::vec3>& input, float step);

    const std::vector<glm::vec3>& PathPoints() const { return _pathPoints; }

    float _speedModifier = 1.f;

protected:
    void OnDisable() override;

private:
    engine::Routine MoveToRoutine(glm::vec3 target, bool setAnimState, Completed onCompleted);
    engine::Routine WalkPointsRoutine(bool setAnimState, Completed onCompleted, float speed);
    engine::Routine RotateRoutine(glm::quat rotation, float time);
    void StartWalk(bool setAnimState, Completed onCompleted);
    void FinishWalk(bool setAnimState, const Completed& onCompleted);
    void StepTowards(const glm::vec3& target);
    float Speed() const;
    float DeltaTime() const;
    glm::vec3 Position() const;
    const engine::nav::NavMesh& Mesh() const;
    bool FindPath(const glm::vec3& target, float radius, engine::nav::NavPath& into, glm::vec3* end = nullptr);
    void SetAnimState(bool idle);

    engine::RoutineHandle _walk;
    engine::RoutineHandle _look;
    glm::vec3 _moveDirection{0.f};
    glm::vec3 _destinationPoint{0.f};
    engine::nav::NavPath _path;
    engine::nav::NavPath _distancePath;
    std::vector<glm::vec3> _pathPoints;
    std::vector<glm::vec3> _tempPath;
    // The runtime's clock, found on the first read: a walking unit reads it twice a frame.
    mutable const engine::FrameClock* _clock = nullptr;
};

}  // namespace campfire
