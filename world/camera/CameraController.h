#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "config/CameraConfig.h"
#include "engine/core/Event.h"
#include "engine/di/View.h"
#include "engine/routines/Routine.h"
#include "world/camera/CameraClickModule.h"
#include "world/camera/CameraLens.h"
#include "world/camera/CameraMovementModule.h"
#include "world/camera/CameraParams.h"
#include "world/camera/CameraZoomModule.h"

namespace engine {
class ComponentFields;
class Runtime;
class SceneObject;
namespace render {
class Camera3D;
}
}  // namespace engine

namespace campfire {

class InputService;

// The one camera rig over the island. The rig root (this object) moves over the ground at
// y = 0; its child `_rotationTransform` carries the view's tilt and its child
// `_cameraTransform` the camera, at (0, 0, -distance). The look point is where the view axis
// meets the ground. Drags pan, pinches zoom, short taps click; scripted moves focus, follow,
// save and restore the view.
class CameraController : public engine::di::View {
public:
    using Raycaster = std::function<int(const engine::render::Ray& ray, float length, unsigned mask, std::span<ClickHit> out)>;

    static void ReadFields(CameraController& c, const engine::ComponentFields& f);

    // Per runtime (two games in one process each have their own): the camera of the rig made
    // last, null once that rig is gone; and an event raised once when a rig is made, then
    // emptied (subscribe for the next rig only).
    struct Rigs {
        engine::render::Camera3D* current = nullptr;
        engine::Event<> onCameraChanged;
    };
    static Rigs& RigsOf(engine::Runtime& runtime);
    static engine::render::Camera3D* Current(engine::Runtime& runtime) { return RigsOf(runtime).current; }
    static engine::Event<>& OnCameraChanged(engine::Runtime& runtime) { return RigsOf(runtime).onCameraChanged; }

    engine::SceneObject* _rotationTransform = nullptr;
    engine::SceneObject* _cameraTransform = nullptr;

    engine::Event<CameraZoomInfo> OnZoomChanged;

    glm::vec3 TouchStartPosition{0.f};
    glm::vec3 TouchCurrentPosition{0.f};

    // Applying a scene's camera entry re-creates the three modules and drops the bounds.
    void SetCameraData(const CameraConfig& cameraConfig, const CameraForScene& sceneConfig, const ManualCameraParams& manualConfig);
    bool HasSceneConfig() const { return _sceneConfig.has_value(); }
    const CameraForScene* SceneConfig() const { return _sceneConfig ? &*_sceneConfig : nullptr; }

    void LookAtPoint(const glm::vec3& point);
    void SetCameraToFloorDistance(float distance);
    // Orthographic size, or field of view for a perspective camera: the same quantity
    // CurrentZoomValue reads.
    void SetZoom(float value, bool clampByConfig);
    void SetRotation(const glm::quat& rotation);
    void SetFieldOfView(float fieldOfView) { _lens.fieldOfView = fieldOfView; }
    void SetCameraActive(bool active) { _lens.enabled = active; }
    void SetBounds(const std::vector<engine::SceneObject*>& corners);

    float CurrentZoomValue() const;
    float CurrentZoomValueNormalized() const;
    bool IsOrthographic() const { return _lens.orthographic; }
    float FieldOfView() const { return _lens.fieldOfView; }
    float OrthographicSize() const { return _lens.orthographicSize; }
    float CameraAspectRatio() const { return _lens.Aspect(); }
    glm::vec3 CameraFlatDirection() const;
    glm::vec3 CurrentRotationE() const;
    glm::quat CurrentRotation() const;

    glm::vec3 GetCameraLookPoint() const;
    glm::vec3 GetTouchWorldPoint(glm::vec2 screenPoint) const;
    engine::render::Ray GetCameraTouchRay(glm::vec2 screenPoint) const;
    float GetCameraToGroundTargetDistance(glm::vec2 screenPoint) const;
    glm::vec3 GetCameraForwardPosition(float distance) const;
    glm::vec3 WorldToScreen(const glm::vec3& world) const;
    glm::vec3 CameraPosition() const;

    void AddInputLock(InputLock flags);
    void RemoveInputLock(InputLock flags);
    InputLock LockState() const { return _lockState; }
    void DisableCameraLayersByWindow();
    void ResetCameraLayers();

    void Focus(CameraFocusParams params);
    void FocusStop(bool savePosition, bool saveZoom);
    void Follow(CameraFollowParams params);
    void FollowStop();
    bool IsFocusing() const { return _focusing; }
    bool IsFollowing() const { return _following; }

    void SaveCameraPositionParams(float resetTime);
    void UpdateCameraSavePosition(const glm::vec3& point);
    void RestorePositionParams();
    void RestorePositionFast();
    const std::optional<CameraParams>& LastParams() const { return _lastParams; }

    // Input, in screen pixels. Each does nothing until a scene entry is applied.
    void OnTouchStateChanged(CameraTouchState state, glm::vec2 screenPoint);
    void OnTouchMoveProgress(glm::vec2 screenPoint);
    void OnPinchStateChanged(CameraTouchState state);
    void OnPinchMoveProgress(float pinchDelta);
    bool OnTryClick(glm::vec2 start, glm::vec2 end, float timeDelta);

    // The ray cast of taps, in the physics world's order of hits; none until one is given.
    void SetRaycaster(Raycaster raycaster) { _raycaster = std::move(raycaster); }
    int Raycast(glm::vec2 screenPoint, float length, unsigned mask, std::span<ClickHit> out) const;

    CameraLens& Lens() { return _lens; }
    const CameraLens& Lens() const { return _lens; }
    CameraMovementModule* MovementModule() const { return _movement.get(); }
    CameraZoomModule* ZoomModule() const { return _zoom.get(); }
    CameraClickModule* ClickModule() const { return _click.get(); }
    float ScaledDeltaTime() const;
    std::int64_t FrameCount() const;
    float UnscaledDeltaTime() const;

    // The per-frame work; public so a headless rig can be stepped without a scene loop.
    void Tick();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine FocusRoutine(CameraParams params, std::function<void()> onComplete);
    engine::Routine FollowRoutine(CameraFollowParams params);
    void StopViewRoutine();
    void ResetModules();
    void SyncCamera();
    engine::SceneObject& Rotation() const;
    engine::SceneObject& CameraObject() const;

    CameraLens _lens;
    std::optional<CameraConfig> _config;
    std::optional<CameraForScene> _sceneConfig;
    ManualCameraParams _manualConfig;
    InputLock _lockState = InputLock::Free;
    bool _focusing = false;
    bool _following = false;
    std::unique_ptr<CameraMovementModule> _movement;
    std::unique_ptr<CameraZoomModule> _zoom;
    std::unique_ptr<CameraClickModule> _click;
    std::optional<CameraParams> _lastParams;
    engine::RoutineHandle _viewRoutine;
    unsigned _defaultCullingMask = ~0u;
    Raycaster _raycaster;
    void ConnectInput();
    engine::di::Injector* _injector = nullptr;
    InputService* _input = nullptr;
    std::vector<engine::Subscription> _inputSubscriptions;
};

}  // namespace campfire
