/*
 * Runs the camera rig: it turns touch, pinch and click input into calls on the movement, zoom and
 * click modules and keeps the lens that the renderer's camera copies. SetCameraData must run
 * before the modules exist; until then touch, pinch and click calls do nothing. Each frame Update
 * connects input and advances the glide, then LateUpdate ticks the modules and syncs the
 * renderer's camera. Focus and Follow move the same rig through one shared routine handle, while
 * flags and input locks decide which modules may tick meanwhile.
 */
#include "world/camera/CameraController.h"

#include <array>

#include "core/input/ClickInfo.h"
#include "core/input/InputService.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Ray.h"
#include "world/camera/IClickableObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"

namespace campfire {

namespace {
// The critically damped step toward a target that keeps its velocity between frames.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the caller passes a zero smooth time, as a
    // frame with no elapsed time does.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // A rational approximation of e^-x that needs no exponential call. For x = 1 it gives 1 /
    // 2.715, about 0.368, as e^-1 does.
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    glm::vec3 result = target + (change + temp) * exp;
    // No overshoot past the target.
    if (glm::dot(target - current, result - target) > 0.f) {
        // The result has passed the target as seen from the start, so it snaps there; the velocity
        // on the next line then comes out as zero and the next step starts from rest.
        result = target;
        velocity = (result - target) / std::max(dt, 1e-6f);
    }
    return result;
}

// Fast at first and slow at the end: 0.5 gives 0.75 and 1 gives 1. Past 1 the curve falls again,
// so callers limit the time or the result.
float QuadOut(float t) { return t * (2.f - t); }
}  // namespace

void CameraController::ReadFields(CameraController& c, const engine::ComponentFields& f) {
    f.ReadObject("_rotationTransform", c._rotationTransform);
    f.ReadObject("_cameraTransform", c._cameraTransform);
}

// The injector is kept, not just used here, because ConnectInput asks it again on later frames.
void CameraController::Inject(engine::di::Injector& injector) { _injector = &injector; }

// The finger drives the rig from its first frame; taps hit the physics world's colliders in its
// order (nearest first).
void CameraController::Start() {
    // A raycaster set before the first frame stays in place; this one is the default.
    if (!_raycaster) {
        SetRaycaster([this](const engine::render::Ray& ray, float length, unsigned mask, std::span<ClickHit> out) {
            std::array<engine::physics::RaycastHit, CameraClickModule::RAYCAST_LIMIT> hits{};
            const int count = engine::physics::PhysicsWorld::Of(GetRuntime())
                                  .Raycast(ray, length, mask, hits);
            int n = 0;
            for (int i = 0; i < count && n < static_cast<int>(out.size()); ++i) {
                auto* collider = hits[static_cast<std::size_t>(i)].collider;
                // Hits without a collider are dropped and the rest packed together, which is why n
                // is counted apart from i. A hit whose parents hold no clickable is still passed
                // on, with a null pointer that the tap choice skips.
                if (!collider) continue;
                auto& object = collider->Object();
                out[static_cast<std::size_t>(n++)] =
                    ClickHit{&object, object.GetComponentInParent<IClickableObject>(), hits[static_cast<std::size_t>(i)].distance};
            }
            return n;
        });
    }
    ConnectInput();
}

// The input module may bind its service after the rig wakes; the rig connects on the first frame
// it finds it.
void CameraController::ConnectInput() {
    // Called each frame from Update: once the service is found this returns at once, so the
    // handlers are subscribed a single time.
    if (_input || !_injector) return;
    _input = _injector->TryGet<InputService>();
    if (!_input) return;
    // Any state other than Begin or Ended counts as progress.
    auto state = [](InputState s) {
        return s == InputState::Begin ? CameraTouchState::Begin
                                      : (s == InputState::Ended ? CameraTouchState::End : CameraTouchState::Progress);
    };
    auto* input = _input;
    _inputSubscriptions.push_back(input->OnTouchStateUpdate.Subscribe(
        [this, input, state] { OnTouchStateChanged(state(input->TouchState()), input->LastScreenPosition()); }));
    _inputSubscriptions.push_back(input->OnTouchMoveProgress.Subscribe([this, input] { OnTouchMoveProgress(input->LastScreenPosition()); }));
    _inputSubscriptions.push_back(input->OnPinchStateUpdate.Subscribe([this, input, state] { OnPinchStateChanged(state(input->PinchState())); }));
    _inputSubscriptions.push_back(input->OnPinchMoveProgress.Subscribe([this, input] { OnPinchMoveProgress(input->PinchDelta()); }));
    _inputSubscriptions.push_back(
        input->OnTryClick.Subscribe([this](const ClickInfo& c) { OnTryClick(c.ClickStart, c.ClickEnd, c.ClickTimeDelta); }));
}

// Kept with the runtime's component registry: it lives and dies with that one game.
CameraController::Rigs& CameraController::RigsOf(engine::Runtime& runtime) { return runtime.Components().Extension<Rigs>(); }

void CameraController::OnDestroy() {
    // The handlers capture this rig, so they are dropped before it goes.
    _inputSubscriptions.clear();
    Rigs& rigs = RigsOf(GetRuntime());
    // The registry entry is cleared just when it still names this rig's camera; a newer rig that
    // has already registered its own keeps it.
    if (rigs.current && _cameraTransform && rigs.current == _cameraTransform->GetComponent<engine::render::Camera3D>())
        rigs.current = nullptr;
}

void CameraController::Awake() {
    _lockState = InputLock::Free;
    auto* camera = _cameraTransform ? _cameraTransform->GetComponent<engine::render::Camera3D>() : nullptr;
    Rigs& rigs = RigsOf(GetRuntime());
    // Set before the event is raised, so listeners that look up the current camera find the new
    // one. The listeners are cleared afterwards, so each hears of one change and has to subscribe
    // again for the next.
    rigs.current = camera;
    rigs.onCameraChanged.Raise();
    rigs.onCameraChanged.Clear();
    View::Awake();
    if (camera) {
        _lens.cullingMask = camera->cullingMask;
        _lens.nearClip = camera->nearClip;
    }
    // Remembered as the mask that ResetCameraLayers returns to after windows have hidden layers.
    _defaultCullingMask = _lens.cullingMask;
}

engine::SceneObject& CameraController::Rotation() const { return _rotationTransform ? *_rotationTransform : Object(); }
engine::SceneObject& CameraController::CameraObject() const { return _cameraTransform ? *_cameraTransform : Rotation(); }

float CameraController::ScaledDeltaTime() const { return GetRuntime().Time().DeltaTime(); }
std::int64_t CameraController::FrameCount() const { return GetRuntime().Time().FrameCount(); }
float CameraController::UnscaledDeltaTime() const { return GetRuntime().Time().UnscaledDeltaTime(); }

// The order matters. The zoom module must exist before SetZoom so that its range can clamp the
// value, the rotation must be set before LookAtPoint because the look point depends on it, and the
// orthographic flag must be set before SetZoom because it selects which lens field is written. The
// closing reset lets the modules start from the finished view.
void CameraController::SetCameraData(const CameraConfig& cameraConfig, const CameraForScene& sceneConfig,
                                     const ManualCameraParams& manualConfig) {
    _config = cameraConfig;
    _sceneConfig = sceneConfig;
    _manualConfig = manualConfig;
    const glm::vec3 look = GetCameraLookPoint();
    _movement = std::make_unique<CameraMovementModule>(*this, sceneConfig.MovementConfig, TouchCurrentPosition,
                                                       TouchCurrentPosition - look);
    _zoom = std::make_unique<CameraZoomModule>(*this, sceneConfig.ZoomConfig, CurrentZoomValue());
    _click = std::make_unique<CameraClickModule>(*this, cameraConfig.ClickConfig);
    Rotation().GetTransform().SetLocalRotation(glm::quat(glm::radians(sceneConfig.DefaultRotation)));
    LookAtPoint(sceneConfig.DefaultPosition);
    _lens.orthographic = sceneConfig.IsOrtho;
    SetCameraToFloorDistance(sceneConfig.CameraToFloorDistance);
    SetZoom(sceneConfig.FoV, true);
    ResetModules();
}

void CameraController::ResetModules() {
    if (_zoom) _zoom->Reset();
    if (_movement) _movement->Reset();
}

glm::vec3 CameraController::CameraPosition() const { return CameraObject().GetTransform().Position(); }
glm::quat CameraController::CurrentRotation() const { return Rotation().GetTransform().LocalRotation(); }
glm::vec3 CameraController::CurrentRotationE() const { return glm::degrees(glm::eulerAngles(CurrentRotation())); }

// Shifts the whole rig by the difference between the wanted and the current look point and leaves
// the height alone: from (2, 0, 3) to (5, 0, 1) the rig moves by (3, 0, -2). The height of the
// given point is ignored.
void CameraController::LookAtPoint(const glm::vec3& point) {
    const glm::vec3 look = GetCameraLookPoint();
    auto& t = GetTransform();
    t.SetPosition(t.Position() + glm::vec3(point.x - look.x, 0.f, point.z - look.z));
}

void CameraController::SetCameraToFloorDistance(float distance) {
    // Zero or less asks for the scene's configured distance; without a scene the value is used as
    // given.
    if (distance <= 0.f && _sceneConfig) distance = _sceneConfig->CameraToFloorDistance;
    if (_cameraTransform) _cameraTransform->GetTransform().SetLocalPosition({0.f, 0.f, -distance});
    // The far plane moves with the camera, so the depth visible beyond the floor distance stays at
    // 150: a distance of 60 gives 210.
    _lens.farClip = distance + 150.f;
}

float CameraController::CurrentZoomValue() const { return _lens.orthographic ? _lens.orthographicSize : _lens.fieldOfView; }

// Maps the zoom so that ZoomClose is 0 and ZoomFar is 1: with 10 and 30, a zoom of 15 gives 0.25.
// The result is not clamped, so an unclamped zoom of 40 gives 1.5.
float CameraController::CurrentZoomValueNormalized() const {
    if (!_zoom) return 0.f;
    const auto& c = _zoom->Config();
    const float span = c.ZoomFar - c.ZoomClose;
    return span != 0.f ? (CurrentZoomValue() - c.ZoomClose) / span : 0.f;
}

void CameraController::SetZoom(float value, bool clampByConfig) {
    if (clampByConfig && _zoom) {
        const auto& c = _zoom->Config();
        // std::clamp needs a lower limit no greater than the upper one. With a range configured
        // the wrong way round, such as close 20 and far 10, both limits become 20.
        value = std::clamp(value, c.ZoomClose, std::max(c.ZoomClose, c.ZoomFar));
    }
    if (_lens.orthographic)
        _lens.orthographicSize = value;
    else
        _lens.fieldOfView = value;
    // Raised on each call, even when the value did not change, and after the lens is written so
    // that both numbers are the new ones.
    OnZoomChanged.Raise(CameraZoomInfo{CurrentZoomValue(), CurrentZoomValueNormalized()});
}

void CameraController::SetRotation(const glm::quat& rotation) { Rotation().GetTransform().SetLocalRotation(rotation); }

void CameraController::SetBounds(const std::vector<engine::SceneObject*>& corners) {
    // The bounds live in the movement module, so a call before SetCameraData has no effect, and
    // SetCameraData replaces the module together with its bounds. Callers hand them over again
    // after each set-up.
    if (!_movement) return;
    std::vector<glm::vec2> points;
    for (auto* c : corners)
        if (c) {
            const glm::vec3 p = c->GetTransform().Position();
            points.emplace_back(p.x, p.z);
        }
    _movement->SetSceneBounds(std::move(points));
}

glm::vec3 CameraController::CameraFlatDirection() const {
    const glm::vec3 forward = CameraObject().GetTransform().Rotation() * glm::vec3(0, 0, 1);
    const glm::vec3 flat(forward.x, 0.f, forward.z);
    const float len = glm::length(flat);
    // Zero when the camera looks straight up or down; callers that need a direction must supply
    // their own.
    return len <= 1e-5f ? glm::vec3(0.f) : flat / len;
}

// Finds where the view axis meets the ground at y = 0, from height and pitch: at height 10 and 30
// degrees down the point lies 10 / 0.5 * 0.866, about 17.3 units ahead. A level view has no such
// point, and the spot below the camera is returned instead.
glm::vec3 CameraController::GetCameraLookPoint() const {
    const glm::vec3 p = CameraPosition();
    const glm::vec3 forward = CameraObject().GetTransform().Rotation() * glm::vec3(0, 0, 1);
    const float pitch = std::asin(std::clamp(-forward.y, -1.f, 1.f));
    const float s = std::sin(pitch);
    const float horizontal = std::abs(s) > 1e-6f ? p.y / s * std::cos(pitch) : 0.f;
    return glm::vec3(p.x, 0.f, p.z) + horizontal * CameraFlatDirection();
}

engine::render::Ray CameraController::GetCameraTouchRay(glm::vec2 screenPoint) const {
    const auto& t = CameraObject().GetTransform();
    return _lens.ScreenPointToRay(t.Position(), t.Rotation(), screenPoint);
}

glm::vec3 CameraController::GetTouchWorldPoint(glm::vec2 screenPoint) const {
    // Where the ray meets the ground; exact for perspective rays too.
    const auto ray = GetCameraTouchRay(screenPoint);
    // A level or rising ray does not meet the ground ahead of it; the point below its origin is
    // returned, so callers get a finite position either way.
    if (ray.direction.y >= -1e-6f) return glm::vec3(ray.origin.x, 0.f, ray.origin.z);
    // From height 20 with a direction y of -0.5, the ground is 40 units along the ray.
    const float t = -ray.origin.y / ray.direction.y;
    const glm::vec3 hit = ray.origin + ray.direction * t;
    return glm::vec3(hit.x, 0.f, hit.z);
}

float CameraController::GetCameraToGroundTargetDistance(glm::vec2 screenPoint) const {
    return glm::distance(CameraPosition(), GetTouchWorldPoint(screenPoint));
}

glm::vec3 CameraController::GetCameraForwardPosition(float distance) const {
    return CameraPosition() + (CameraObject().GetTransform().Rotation() * glm::vec3(0, 0, 1)) * distance;
}

glm::vec3 CameraController::WorldToScreen(const glm::vec3& world) const {
    const auto& t = CameraObject().GetTransform();
    return _lens.WorldToScreen(t.Position(), t.Rotation(), world);
}

void CameraController::AddInputLock(InputLock flags) {
    // Locks are bits, not counters: two adds of the same flag are undone by one remove. When all
    // the flags are already held, the modules are not reset again.
    if (HasAll(_lockState, flags)) return;
    _lockState = _lockState | flags;
    if (HasAny(flags, InputLock::LockedMovement) && _movement) _movement->Reset();
    if (HasAny(flags, InputLock::LockedZoom) && _zoom) _zoom->Reset();
}

void CameraController::RemoveInputLock(InputLock flags) {
    // Only when every flag is set: a partial match leaves the state as it is.
    if (HasAll(_lockState, flags)) _lockState = static_cast<InputLock>(static_cast<int>(_lockState) & ~static_cast<int>(flags));
    // Runs whether or not the state changed: removing movement and zoom together while just
    // movement is locked leaves it locked, yet both modules are reset.
    if (HasAny(flags, InputLock::LockedMovement) && _movement) _movement->Reset();
    if (HasAny(flags, InputLock::LockedZoom) && _zoom) _zoom->Reset();
}

void CameraController::DisableCameraLayersByWindow() {
    // The entries are bit masks, not layer numbers: 32 hides layer 5. Repeated calls hide nothing
    // more, and the renderer's camera gets the mask at the next SyncCamera.
    for (int mask : _manualConfig.DisabledFullScreenUILayers) _lens.cullingMask &= ~static_cast<unsigned>(mask);
}

void CameraController::ResetCameraLayers() { _lens.cullingMask = _defaultCullingMask; }

void CameraController::StopViewRoutine() { StopRoutine(_viewRoutine); }

void CameraController::Focus(CameraFocusParams params) {
    // Focus and Follow share one routine handle, so starting either ends the other and two
    // routines do not pull at the rig at once.
    StopViewRoutine();
    CameraParams p{params.LookPoint, params.Zoom, params.Time};
    // The callback is moved into the routine, so this starter is good for a single call.
    _viewRoutine = StartRoutine([this, p, done = std::move(params.OnComplete)]() mutable { return FocusRoutine(p, std::move(done)); });
    // Stays set after the routine has finished: Tick leaves both modules paused until FocusStop
    // clears it.
    _focusing = true;
}

void CameraController::FocusStop(bool savePosition, bool saveZoom) {
    if (savePosition && _movement) _movement->Reset();
    // The zoom on screen becomes the module's target before the flag falls, so that Tick does not
    // drive the view back to an older one. Stopping a focus before its end also means its
    // completion callback is not called.
    if (saveZoom && _zoom) _zoom->SetTarget(CurrentZoomValue());
    StopViewRoutine();
    _focusing = false;
}

void CameraController::Follow(CameraFollowParams params) {
    StopViewRoutine();
    _viewRoutine = StartRoutine([this, params] { return FollowRoutine(params); });
    _following = true;
}

void CameraController::FollowStop() {
    StopViewRoutine();
    _following = false;
}

// Eases zoom and look point from the current view in unscaled time, so a focus also runs while the
// game is slowed or paused. With a time of zero or less the loop is skipped and the view jumps to
// its end.
engine::Routine CameraController::FocusRoutine(CameraParams params, std::function<void()> onComplete) {
    float elapsed = 0.f;
    const float startZoom = CurrentZoomValue();
    const glm::vec3 startPoint = GetCameraLookPoint();
    while (elapsed < params.Time) {
        elapsed += UnscaledDeltaTime();
        // The last step can carry elapsed past the time, where the eased value need not be exactly
        // 1; the calls after the loop set the exact end.
        const float a = std::clamp(QuadOut(elapsed / params.Time), 0.f, 1.f);
        SetZoom(startZoom + a * (params.Zoom - startZoom), false);
        LookAtPoint(startPoint + a * (params.LookPoint - startPoint));
        // The modules are reset after each step so that they take up the moved view instead of
        // holding the one from before the focus.
        ResetModules();
        co_await engine::NextFrame{};
    }
    // Called before the final zoom and position are set, so the callback sees the view of the last
    // step.
    if (onComplete) onComplete();
    SetZoom(params.Zoom, true);
    LookAtPoint(params.LookPoint);
}

// Has no end of its own: it runs until FollowStop or another view routine stops it. The zoom eases
// over the given time, while the look point keeps chasing the target.
engine::Routine CameraController::FollowRoutine(CameraFollowParams params) {
    float elapsed = 0.f;
    const float startZoom = CurrentZoomValue();
    glm::vec3 velocity(0.f);
    while (true) {
        // A destroyed target stops moving the view; the follow stays on until FollowStop.
        if (params.FollowTarget && params.FollowTarget->IsDestroyed()) params.FollowTarget = nullptr;
        const float unscaled = UnscaledDeltaTime();
        elapsed += unscaled;
        // A time of zero or less counts as finished at once, which also avoids the division by
        // zero.
        const float f = params.Time <= 0.f ? 1.f : std::clamp(elapsed / params.Time, 0.f, 1.f);
        SetZoom(startZoom + std::clamp(QuadOut(f), 0.f, 1.f) * (params.Zoom - startZoom), true);
        if (params.FollowTarget) {
            const glm::vec3 target = params.FollowTarget->GetTransform().Position() + params.Offset;
            // The smooth time is a multiple of the frame, so a larger SpeedMultiplier gives a
            // slower chase: 10 at a 0.02 s frame means 0.2 s. The step itself uses scaled time, so
            // with game time stopped the view holds its place while the zoom goes on.
            const glm::vec3 look = SmoothDamp(GetCameraLookPoint(), target, velocity, params.SpeedMultiplier * unscaled, ScaledDeltaTime());
            LookAtPoint(look);
            if (_movement) _movement->Reset();
        }
        co_await engine::NextFrame{};
    }
}

void CameraController::SaveCameraPositionParams(float resetTime) {
    // The last value is the duration that RestorePositionParams later passes on as the time of the
    // move back.
    _lastParams = CameraParams{GetCameraLookPoint(), CurrentZoomValue(), resetTime};
}

void CameraController::UpdateCameraSavePosition(const glm::vec3& point) {
    if (_lastParams) _lastParams->LookPoint = point;
}

void CameraController::RestorePositionParams() {
    if (!_lastParams) return;
    // Not a focus: the running routine is neither ended nor flagged.
    const CameraParams p = *_lastParams;
    _viewRoutine = StartRoutine([this, p] { return FocusRoutine(p, {}); });
}

// Jumps at once and brings back the look point alone; the saved zoom is not applied.
void CameraController::RestorePositionFast() {
    if (!_lastParams) return;
    LookAtPoint(_lastParams->LookPoint);
    ResetModules();
}

void CameraController::OnTouchStateChanged(CameraTouchState state, glm::vec2 screenPoint) {
    if (!_movement) return;
    // A new touch sets both points, so no distance is carried over from the previous drag. For the
    // other states the screen point is ignored and the last moved position is passed on.
    if (state == CameraTouchState::Begin) {
        TouchStartPosition = GetTouchWorldPoint(screenPoint);
        TouchCurrentPosition = TouchStartPosition;
    }
    _movement->OnTouchStateChanged(state, TouchCurrentPosition);
}

void CameraController::OnTouchMoveProgress(glm::vec2 screenPoint) {
    if (!_movement) return;
    TouchCurrentPosition = GetTouchWorldPoint(screenPoint);
    _movement->OnMoveInput(TouchCurrentPosition);
}

void CameraController::OnPinchStateChanged(CameraTouchState state) {
    if (_zoom) _zoom->OnPinchStateChanged(state);
}

void CameraController::OnPinchMoveProgress(float pinchDelta) {
    if (_zoom) _zoom->OnPinchMoveProgress(pinchDelta);
}

bool CameraController::OnTryClick(glm::vec2 start, glm::vec2 end, float timeDelta) {
    return _click ? _click->OnClick(start, end, timeDelta) : false;
}

int CameraController::Raycast(glm::vec2 screenPoint, float length, unsigned mask, std::span<ClickHit> out) const {
    if (!_raycaster) return 0;
    // The clamp keeps the count within the caller's buffer whatever the raycaster reports: 12 for
    // a buffer of 8 becomes 8, and a negative count becomes 0.
    return std::clamp(_raycaster(GetCameraTouchRay(screenPoint), length, mask, out), 0, static_cast<int>(out.size()));
}

void CameraController::Update() {
    ConnectInput();
    // The glide runs as the frame's routines do, before the late tick moves the view.
    if (_movement) _movement->GlideStep(ScaledDeltaTime());
}

void CameraController::LateUpdate() {
    // Ticking first lets this frame's movement and zoom reach the renderer; the other way round
    // the picture would lag one frame behind the lens.
    Tick();
    SyncCamera();
}

void CameraController::SyncCamera() {
    // The renderer's camera shows what the lens says; its screen is the lens's screen.
    auto* camera = _cameraTransform ? _cameraTransform->GetComponent<engine::render::Camera3D>() : nullptr;
    if (!camera) return;
    const glm::vec2 screen = camera->ScreenSize();
    // The one value that flows from the camera to the lens. A camera without a size yet leaves the
    // last known one, so the screen ray calculations are not handed a zero size.
    if (screen.x > 0.f && screen.y > 0.f) _lens.screenSize = screen;
    camera->orthographic = _lens.orthographic;
    camera->fieldOfView = _lens.fieldOfView;
    camera->orthographicSize = _lens.orthographicSize;
    camera->nearClip = _lens.nearClip;
    camera->farClip = _lens.farClip;
    camera->cullingMask = _lens.cullingMask;
    if (camera->Enabled() != _lens.enabled) camera->SetEnabled(_lens.enabled);
}

void CameraController::Tick() {
    // A locked scene stops the modules, but SyncCamera still runs, so direct changes to the lens
    // are shown.
    if (!_sceneConfig || _sceneConfig->LockCamera) return;
    const float dt = UnscaledDeltaTime();
    // A follow pauses the zoom module but not the movement module, which FollowRoutine resets
    // after each of its steps.
    if (!HasAny(_lockState, InputLock::LockedMovement) && !_focusing && _movement) _movement->Tick(dt);
    if (!HasAny(_lockState, InputLock::LockedZoom) && !_focusing && !_following && _zoom) _zoom->Tick(dt);
}

}  // namespace campfire
