#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace campfire {

// A saved or requested view: where to look, how far, how long the move takes.
struct CameraParams {
    glm::vec3 LookPoint{0.f};
    float Zoom = 0.f;
    float Time = 0.f;
};

struct CameraFocusParams {
    glm::vec3 LookPoint{0.f};
    float Zoom = 0.f;
    float Time = 0.33f;
    std::function<void()> OnComplete;
};

struct CameraFollowParams {
    engine::SceneObject* FollowTarget = nullptr;
    glm::vec3 Offset{0.f};
    float Zoom = 0.f;
    float Time = 0.f;
    float SpeedMultiplier = 3.f;
};

struct CameraZoomInfo {
    float ZoomValue = 0.f;
    float ZoomValueNormalized = 0.f;
};

// Input the camera ignores, as flags.
enum class InputLock : int { Free = 0, LockedZoom = 1, LockedMovement = 2 };

inline InputLock operator|(InputLock a, InputLock b) { return static_cast<InputLock>(static_cast<int>(a) | static_cast<int>(b)); }
inline bool HasAll(InputLock state, InputLock flags) { return (static_cast<int>(state) & static_cast<int>(flags)) == static_cast<int>(flags); }
inline bool HasAny(InputLock state, InputLock flags) { return (static_cast<int>(state) & static_cast<int>(flags)) != 0; }

// Where a touch or pinch is in its life.
enum class CameraTouchState { Begin, Progress, End };

}  // namespace campfire
