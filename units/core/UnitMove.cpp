#include "units/core/UnitMove.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"

namespace campfire {
namespace {

constexpr std::size_t kPointsCapacity = 64;
constexpr float kMoveSearch = 5.f;
constexpr float kReachSearch = 3.f;
// Both ends are on the mesh already when the path is asked for.
constexpr float kOnMesh = 0.5f;

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.f ? v / length : glm::vec3(0.f);
}

// The rotation about the vertical that faces along `d`'s horizontal part.
glm::quat Facing(glm::vec3 d) {
    d.y = 0.f;
    const float length = glm::length(d);
    d = length <= 0.00001f ? glm::vec3(0.f) : d / length;
    float yaw = glm::degrees(std::atan2(d.x, d.z));
    if (yaw < 0.f) yaw += 360.f;
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0.f, 1.f, 0.f));
}

bool SameBits(const glm::quat& a, const glm::quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The last turn of a walk and what it was worked out from; resting when writing its result left
// the local rotation as it was.
struct TurnAtRest {
    const engine::SceneObject* parent = nullptr;
    glm::quat above{1.f, 0.f, 0.f, 0.f};
    glm::quat local{1.f, 0.f, 0.f, 0.f};
    glm::quat facing{1.f, 0.f, 0.f, 0.f};
    float weight = 0.f;
    bool resting = false;

    bool Holds(const engine::SceneObject* p, const glm::quat& a, const glm::quat& l, const glm::quat& f, float w) const {
        return resting && p == parent && std::bit_cast<std::uint32_t>(w) == std::bit_cast<std::uint32_t>(weight) &&
               SameBits(l, local) && SameBits(a, above) && SameBits(f, facing);
    }
};

}  // namespace

void UnitMove::ReadFields(UnitMove& c, const engine::ComponentFields& f) { f.Read("_speedModifier", c._speedModifier); }

void UnitMove::Init(Unit* unit) {
    AUnitModule::Init(unit);
    // A unit pooled mid-move or mid-turn lost its routines with its object: it starts idle.
    StopRoutine(_walk);
    StopRoutine(_look);
    _walk = {};
    _look = {};
    _moveDirection = glm::vec3(0.f);
    _path.Clear();
    _distancePath.Clear();
    _pathPoints.clear();
    _pathPoints.reserve(kPointsCapacity);
    _tempPath.clear();
    _tempPath.reserve(kPointsCapacity);
    _destinationPoint = Position();
}

void UnitMove::OnDisable() {
    // The engine stops the routines of a disabled component; nothing is moving any more.
    _walk = {};
    _look = {};
    _moveDirection = glm::vec3(0.f);
}

glm::vec3 UnitMove::Position() const { return GetTransform().Position(); }
float UnitMove::DeltaTime() const {
    if (!_clock) _clock = &GetRuntime().Time();
    return _clock->DeltaTime();
}
const engine::nav::NavMesh& UnitMove::Mesh() const { return engine::nav::NavWorld::Of(GetRuntime()).Mesh(); }

float UnitMove::Speed() const {
    const UnitStats* stats = _unitModules ? _unitModules->Stats : nullptr;
    return (stats ? stats->GetStat(eUnitStats::Speed).Current : 0.f) * _speedModifier;
}

glm::vec3 UnitMove::TargetPosition() const { return IsMoving() ? _destinationPoint : Position(); }

void UnitMove::SetAnimState(bool idle) {
    if (UnitAnimate* animate = _unitModules ? _unitModules->Animate : nullptr) animate->SetState(idle ? eAnimState::Idle_0 : eAnimState::Walk);
}

void UnitMove::StopAllMovement(bool setToIdle) {
    _pathPoints.clear();
    StopRoutine(_walk);
    StopRoutine(_look);
    _walk = {};
    _look = {};
    if (setToIdle) SetAnimState(true);
    _moveDirection = glm::vec3(0.f);
    _destinationPoint = Position();
}

void UnitMove::LookAt(const glm::vec3& targetPosition) {
    const glm::vec3 from = Position();
    const float dx = targetPosition.x - from.x, dz = targetPosition.z - from.z;
    if (dx * dx + dz * dz < 1e-12f) return;  // standing on it: no direction to face
    GetTransform().SetRotation(glm::angleAxis(std::atan2(dx, dz), glm::vec3(0.f, 1.f, 0.f)));
}

void UnitMove::LookSmoothAt(const glm::vec3& targetPosition, float speed) {
    const glm::vec3 d = targetPosition - Position();
    if (d == glm::vec3(0.f)) return;
    LookSmoothDirection(d, speed);
}

void UnitMove::LookSmoothDirection(const glm::vec3& normalizedDirection, float speed) {
    const float weight = std::clamp(DeltaTime() * speed, 0.f, 1.f);
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), Facing(normalizedDirection), weight));
}

void UnitMove::LookSmoothTime(const glm::vec3& targetPosition, float time) {
    StopRoutine(_look);
    _look = {};
    const glm::vec3 d = targetPosition - Position();
    if (d == glm::vec3(0.f)) return;
    if (auto handle = StartRoutine(RotateRoutine(Facing(d), time))) _look = handle;
}

engine::Routine UnitMove::RotateRoutine(glm::quat rotation, float time) {
    const glm::quat start = GetTransform().Rotation();
    if (glm::dot(start, rotation) > 0.999999f) {
        _look = {};
        co_return;
    }
    float elapsed = 0.f;
    while (elapsed < time) {
        elapsed += DeltaTime();
        const float k = elapsed / time;
        const float weight = std::clamp(k * (2.f - k), 0.f, 1.f);
        GetTransform().SetRotation(glm::normalize(glm::lerp(start, rotation, weight)));
        co_await engine::NextFrame{};
    }
    _look = {};
}

void UnitMove::TeleportTo(const glm::vec3& position) {
    _pathPoints.clear();
    GetTransform().SetPosition(position);
    _destinationPoint = position;
}

void UnitMove::MoveUnit(const glm::vec3& moveOffset) { GetTransform().SetPosition(Position() + moveOffset); }

void UnitMove::StepTowards(const glm::vec3& target) {
    engine::Transform& transform = GetTransform();
    const float speed = Speed();
    const glm::vec3 toTarget = target - transform.Position();
    const glm::vec3 direction = Normalized(toTarget);
    if (UnitAnimate* animate = _unitModules ? _unitModules->Animate : nullptr) animate->SetWalkSpeedParam(speed);
    _moveDirection = direction;
    glm::vec3 step = direction * speed * DeltaTime();
    if (glm::length(step) > glm::length(toTarget)) step = toTarget;
    transform.SetPosition(transform.Position() + step);  // as MoveUnit
}

void UnitMove::MoveToPosition(const glm::vec3& targetPosition, bool setAnimState, Completed onCompleted) {
    _pathPoints.clear();
    StopRoutine(_walk);
    _walk = {};
    // A move that ends within its first step (its completion may start the next) leaves no handle.
    if (auto handle = StartRoutine(MoveToRoutine(targetPosition, setAnimState, std::move(onCompleted)))) _walk = handle;
}

engine::Routine UnitMove::MoveToRoutine(glm::vec3 target, bool setAnimState, Completed onCompleted) {
    _destinationPoint = target;
    if (setAnimState) SetAnimState(false);
    while (glm::distance(Position(), target) > DistanceThreshold) {
        StepTowards(target);
        co_await engine::NextFrame{};
    }
    FinishWalk(setAnimState, onCompleted);
}

void UnitMove::MoveTowardsOnce(const glm::vec3& targetPosition) {
    StepTowards(targetPosition);
    _destinationPoint = Position();
}

void UnitMove::FinishWalk(bool setAnimState, const Completed& onCompleted) {
    if (setAnimState) SetAnimState(true);
    if (UnitAnimate* animate = _unitModules ? _unitModules->Animate : nullptr) animate->SetWalkSpeedParam(0.f);
    // Idle before the completion runs: it may start the next move at once.
    _walk = {};
    _moveDirection = glm::vec3(0.f);
    if (onCompleted) {
        const Completed done = onCompleted;
        done();
    }
}

void UnitMove::StartWalk(bool setAnimState, Completed onCompleted) {
    if (setAnimState) SetAnimState(false);
    if (auto handle = StartRoutine(WalkPointsRoutine(setAnimState, std::move(onCompleted), Speed()))) _walk = handle;
}

void UnitMove::MoveToPositionByPath(const std::vector<glm::vec3>& path, bool setAnimState, bool smoothPath, Completed onCompleted) {
    _pathPoints.clear();
    StopRoutine(_walk);
    _walk = {};
    _pathPoints.assign(path.rbegin(), path.rend());
    if (smoothPath && !_pathPoints.empty()) {
        GetSegmentedRoad(_pathPoints, 1.f);
        GetSegmentedRoad(_pathPoints, 0.5f);
    }
    if (!path.empty()) _destinationPoint = path.back();
    StartWalk(setAnimState, std::move(onCompleted));
}

bool UnitMove::FindPath(const glm::vec3& target, float radius, engine::nav::NavPath& into, glm::vec3* end) {
    into.Clear();
    const auto& mesh = Mesh();
    const auto from = mesh.NearestPoint(Position(), radius);
    const auto to = mesh.NearestPoint(target, radius);
    if (!from || !to) return false;
    if (end) *end = *to;
    mesh.FindPath(*from, *to, into, kOnMesh);
    return into.status != engine::nav::NavPathStatus::Invalid;
}

bool UnitMove::MoveToPositionByNavmesh(const glm::vec3& targetPosition, bool setAnimState, bool smoothPath, Completed onCompleted) {
    _pathPoints.clear();
    StopRoutine(_walk);
    _walk = {};
    glm::vec3 end = targetPosition;
    const bool found = FindPath(targetPosition, kMoveSearch, _path, &end);
    if (found) _destinationPoint = end;
    if (!found) {
        engine::log::Error("Invalid path " + Object().Name());
        return false;
    }
    _pathPoints.push_back(Position());
    _pathPoints.insert(_pathPoints.end(), _path.corners.begin(), _path.corners.end());
    std::reverse(_pathPoints.begin(), _pathPoints.end());
    if (smoothPath) {
        GetSegmentedRoad(_pathPoints, 1.f);
        GetSegmentedRoad(_pathPoints, 0.5f);
    }
    StartWalk(setAnimState, std::move(onCompleted));
    return true;
}

engine::Routine UnitMove::WalkPointsRoutine(bool setAnimState, Completed onCompleted, float speed) {
    // The object's transform lives as long as the object, which outlives this routine.
    engine::Transform& transform = GetTransform();
    float remaining = 0.f;
    glm::vec3 direction(0.f);
    // A turn that has come to rest: turning the rotation toward the facing and writing it back
    // left the local rotation bit for bit as it was. While it, the parent's rotation, the facing
    // and the weight stay the same bits the turn would give the same again, so it is neither
    // worked out nor written.
    TurnAtRest rest;
    while (!_pathPoints.empty()) {
        const glm::vec3 p = _pathPoints.back();
        remaining += glm::distance(transform.Position(), p);
        direction = Normalized(p - transform.Position());
        _moveDirection = direction;
        // The way to this point is faced the same each frame: worked out once, as
        // LookSmoothDirection would each time.
        const glm::quat facing = Facing(direction);
        float step = speed * DeltaTime();
        // At most one move per frame; a point nearer than the frame's step is passed over, its
        // uncovered distance carried on toward the next one.
        while (step < remaining) {
            const glm::vec3 at = transform.Position();
            transform.SetPosition(at + (glm::mix(at, p, std::clamp(step / remaining, 0.f, 1.f)) - at));  // as MoveUnit
            const float weight = std::clamp(DeltaTime() * 8.f, 0.f, 1.f);
            const engine::SceneObject* parent = transform.Owner().Parent();
            const glm::quat above = parent ? parent->GetTransform().Rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
            const glm::quat local = transform.LocalRotation();
            if (!rest.Holds(parent, above, local, facing, weight)) {
                transform.SetRotation(glm::slerp(transform.Rotation(), facing, weight));
                rest = {parent, above, transform.LocalRotation(), facing, weight, SameBits(local, transform.LocalRotation())};
            }
            remaining -= step;
            co_await engine::NextFrame{};
            step = speed * DeltaTime();
        }
        if (UnitAnimate* animate = _unitModules ? _unitModules->Animate : nullptr) animate->SetWalkSpeedParam(speed);
        if (!_pathPoints.empty()) _pathPoints.pop_back();
        direction = glm::vec3(0.f);
    }
    FinishWalk(setAnimState, onCompleted);
}

bool UnitMove::CanReachDestination(const glm::vec3& target) {
    return FindPath(target, kReachSearch, _distancePath) && _distancePath.Complete();
}

float UnitMove::GetDistanceOnNavmesh(const glm::vec3& target) {
    if (!FindPath(target, kMoveSearch, _distancePath)) return std::numeric_limits<float>::max();
    return _distancePath.Length();
}

std::vector<glm::vec3> UnitMove::GetNavmeshPath(const glm::vec3& target) {
    if (!FindPath(target, kMoveSearch, _distancePath) || !_distancePath.Complete()) return {};
    return _distancePath.corners;
}

void UnitMove::GetSegmentedRoad(std::vector<glm::vec3>& input, float step) {
    // A step that is not a positive number would never get anywhere.
    if (input.empty() || !(step > 0.f) || !std::isfinite(step)) return;
    _tempPath.clear();
    if (input.size() == 1) _tempPath.push_back(Position());
    _tempPath.insert(_tempPath.end(), input.begin(), input.end());
    input.clear();
    const std::size_t count = _tempPath.size();
    glm::vec3 p0 = _tempPath[0], p1 = _tempPath[1];
    std::size_t next = 2;
    float seg = glm::distance(p0, p1);
    while (seg > step || next < count) {
        input.push_back(p0);
        float need = step;
        while (seg < need && next < count) {
            need -= seg;
            p0 = p1;
            p1 = _tempPath[next];
            seg = glm::distance(p0, p1);
            ++next;
        }
        p0 += (p1 - p0) * (seg > 0.f ? std::clamp(need / seg, 0.f, 1.f) : 1.f);
        seg = glm::distance(p0, p1);
    }
    input.push_back(p1);
}

}  // namespace campfire
