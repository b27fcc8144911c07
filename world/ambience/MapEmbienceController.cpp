/*
 * Drives rain, lightning and blinking eyes around the point the camera looks at, with one routine
 * per effect. Each routine waits until the campfire is found, then asks for the current view on
 * its own schedule and emits into its particle set, while Update moves the object to the look
 * point and advances the particles. The routines share the random stream, the camera pointer and
 * the cached campfire centre. A change of the pickaxe activity stops or restarts all three
 * together.
 */
#include "world/ambience/MapEmbienceController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "base/utils/ListExtensions.h"
#include "world/ambience/AmbienceGrid.h"
#include "world/camera/CameraController.h"
#include "ui/hud/IPickaxeActivity.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

void MapEmbienceController::ReadFields(MapEmbienceController& c, const engine::ComponentFields& f) {
    f.Read("_dropletsWaveDelay", c._dropletsWaveDelay);
    f.Read("_lightningDelay", c._lightningDelay);
    f.Read("_lightningCampfireOffset", c._lightningCampfireOffset);
    f.Read("_eyesDelay", c._eyesDelay);
    f.Read("_eyesCampfireOffset", c._eyesCampfireOffset);
    f.Read("rainShapeScale", c._rainShapeScale);
    f.Read("rainRate", c._rainRate);
    f.Read("rainMaterial", c._rainMaterial);
    f.Read("lightningMaterial", c._lightningMaterial);
    f.Read("eyesMaterial", c._eyesMaterial);
    f.Read("seed", c.seed);
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295, not the largest 64-bit value.
    c._random.Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.seed)));
    // A zero or negative delay would spin a routine every frame.
    auto sane = [](float& v, float fallback, float least) {
        // The finite test comes first because NaN compares false with everything and would pass
        // the range test alone.
        if (!std::isfinite(v) || v < least) v = fallback;
    };
    sane(c._dropletsWaveDelay, 0.1f, 0.02f);
    sane(c._lightningDelay, 5.f, 0.5f);
    sane(c._eyesDelay, 8.f, 0.5f);
    sane(c._rainRate, 3.f, 0.f);
    // Written as a negated comparison so that NaN falls back as well; one bad axis replaces both.
    if (!(c._rainShapeScale.x > 0.1f) || !(c._rainShapeScale.y > 0.1f)) c._rainShapeScale = {4.f, 4.f};
    if (!std::isfinite(c._lightningCampfireOffset)) c._lightningCampfireOffset = 3.f;
    if (!std::isfinite(c._eyesCampfireOffset)) c._eyesCampfireOffset = 10.f;
}

void MapEmbienceController::Inject(engine::di::Injector& injector) {
    // The ambience also stands alone (a scene without the island): it then waits quietly.
    _facilities = injector.TryGet<MapFacilitiesModel>();
    _camera = injector.TryGet<CameraController>();  // none until the rig loads: Camera() asks again
    _pickaxeActivity = injector.TryGet<IPickaxeActivity>();
}

void MapEmbienceController::Awake() {
    View::Awake();
    GetTransform().SetPosition({0.f, -50.f, 0.f});
    _rain.Attach(Object(), _rainMaterial);
    _rain.SetSpread(_rainShapeScale);
    _lightning.Attach(Object(), _lightningMaterial);
    _eyes.Attach(Object(), _eyesMaterial);
    if (!_facilities) engine::log::Warning("AMBIENCE :: no facilities model; the ambience stays off");
}

void MapEmbienceController::Start() {
    StartEnvEffects();
    if (!_pickaxeActivity) return;
    // Subscribing reports later changes, so the state that already holds is read separately on the
    // next line; without that, effects started during an active sub-game would run until its next
    // change.
    _pickaxe = _pickaxeActivity->SubscribePickaxeActivity([this](bool active) { SetPickaxeActive(active); });
    if (_pickaxeActivity->IsPickaxeActive()) SetPickaxeActive(true);
}

void MapEmbienceController::OnDestroy() {
    // The subscription goes first, so that no activity change can start the routines again once
    // they are stopped.
    _pickaxe.Reset();
    StopEnvEffects();
}

// Looks the camera up again while there is none. CurrentView is const and reads just the stored
// pointer, so callers go through here first.
CameraController* MapEmbienceController::Camera() {
    if (!_camera) _camera = ViewInjector().TryGet<CameraController>();  // the rig may have loaded since
    if (!_camera && !_reportedNoCamera) {
        _reportedNoCamera = true;
        engine::log::Warning("AMBIENCE :: no camera yet; rain, lightning and eyes wait for one");
    }
    return _camera;
}

std::optional<AmbienceView> MapEmbienceController::CurrentView() const {
    if (!_camera || !_camera->HasSceneConfig()) return std::nullopt;
    AmbienceView v;
    v.position = _camera->GetCameraLookPoint();
    v.flatForward = _camera->CameraFlatDirection();
    const float flat = std::hypot(v.flatForward.x, v.flatForward.z);
    // A camera looking straight down has no flat direction; +z stands in, which avoids a division
    // by zero and keeps the vector at unit length.
    v.flatForward = flat > 1e-5f ? glm::vec3(v.flatForward.x / flat, 0.f, v.flatForward.z / flat) : glm::vec3(0.f, 0.f, 1.f);
    if (_camera->IsOrthographic()) {
        v.orthographicSize = _camera->OrthographicSize();
    } else {
        // A perspective view: the half height it shows at the look point.
        const float distance = glm::length(_camera->CameraPosition() - v.position);
        // At a distance of 20 with a 60 degree field of view this is 20 * tan(30 degrees), about
        // 11.5.
        v.orthographicSize = distance * std::tan(glm::radians(_camera->FieldOfView()) * 0.5f);
    }
    v.aspect = _camera->CameraAspectRatio();
    v.normalizedZoom = _camera->CurrentZoomValueNormalized();
    return v;
}

// The centre is taken once and kept: after the first success later calls return at once, so a
// campfire that moves afterwards is not followed.
bool MapEmbienceController::FindCampfire() {
    if (_campfireKnown) return true;
    if (!_facilities) return false;
    if (MapFacility* fire = _facilities->GetFacility(eFacilityType::CampFire)) {
        _campfireCenter = fire->Position();
        _campfireKnown = true;
    }
    return _campfireKnown;
}

// Unlike the centre, the range is asked for on each call, so a change in the campfire's balance
// shows in the next wave or strike. Without a facility the range stays at its default, and a
// non-finite one counts as 0.
AmbienceCampfire MapEmbienceController::Campfire() const {
    AmbienceCampfire c;
    c.center = _campfireCenter;
    if (_facilities)
        if (MapFacility* fire = _facilities->GetFacility(eFacilityType::CampFire)) {
            const double range = fire->GetBalanceValue(eFormulaParams::Range);
            c.range = std::isfinite(range) ? static_cast<float>(range) : 0.f;
        }
    return c;
}

void MapEmbienceController::Update() {
    const float dt = GetRuntime().Time().DeltaTime();
    if (!_pickaxeActive && FindCampfire() && Camera()) {
        if (auto view = CurrentView()) {
            _position = view->position;
            GetTransform().SetPosition(_position);
        }
    }
    // Outside the condition above, so particles already in the air age on even when the view
    // cannot be read.
    _rain.Update(dt);
    _lightning.Update(dt);
    _eyes.Update(dt);
}

void MapEmbienceController::StartEnvEffects() {
    // Ends routines still running, so that a repeated start leaves one of each instead of doubling
    // the effects.
    StopEnvEffects();
    _rainRoutine = StartRoutine(RainRoutine());
    _lightningRoutine = StartRoutine(LightningRoutine());
    _eyesRoutine = StartRoutine(EyesRoutine());
}

void MapEmbienceController::StopEnvEffects() {
    StopRoutine(_rainRoutine);
    StopRoutine(_lightningRoutine);
    StopRoutine(_eyesRoutine);
}

void MapEmbienceController::SetPickaxeActive(bool active) {
    _pickaxeActive = active;
    if (!active) {
        StartEnvEffects();
        return;
    }
    // The routines stop before the particles are cleared, so none of them can emit into the
    // emptied sets.
    StopEnvEffects();
    _rain.Clear();
    _lightning.Clear();
    _eyes.Clear();
}

bool MapEmbienceController::Unseen() const {
    const engine::Runtime& rt = GetRuntime();
    return rt.NothingDraws();
}

engine::Routine MapEmbienceController::RainRoutine() {
    while (!FindCampfire()) co_await engine::NextFrame{};
    // The fraction is dropped: a rate of 3.7 gives a base of 3.
    const int base = static_cast<int>(_rainRate);
    while (true) {
        // The wait opens the loop so that each continue below still passes through a suspension; a
        // check placed before it would spin without yielding the frame.
        co_await engine::WaitSeconds{_dropletsWaveDelay};
        if (Unseen() || !Camera()) continue;
        const auto view = CurrentView();
        if (!view) continue;
        auto& random = _random;
        // Read anew for each wave. With a 4 x 4 shape and a range of 5, rain is kept out to 4 / 2
        // + 5 = 7 units from the centre.
        const AmbienceCampfire fire = Campfire();
        // The light's range plus the emitter's half size stays dry, drops included.
        _rain.SetKeepOut(fire.center, std::min(_rainShapeScale.x, _rainShapeScale.y) / 2.f + fire.range);
        for (const auto& e : AmbienceGrid::RainWave(*view, _rainShapeScale, base, fire)) _rain.Emit(e.position, e.count, random);
    }
}

engine::Routine MapEmbienceController::LightningRoutine() {
    co_await engine::WaitSeconds{_lightningDelay};
    while (!FindCampfire()) co_await engine::NextFrame{};
    while (true) {
        if (!Unseen() && Camera())
            if (const auto view = CurrentView()) {
                AmbienceGrid::ScreenPositions(_lightningCache, *view, 6, AmbienceGrid::GridRows(6, view->aspect),
                                              _lightningCampfireOffset, Campfire());
                if (!_lightningCache.empty()) {
                    auto& random = _random;
                    _lightning.SetPosition(ListExtensions::exRandomItem(random, _lightningCache));
                    _lightning.Play(random);
                    _lightningCache.clear();
                }
            }
        // Outside the conditions above, so a pass that had no view or nothing to draw also waits
        // before trying again.
        co_await engine::WaitSeconds{std::max(AmbienceGrid::LightningInterval(_random, _lightningDelay), 0.f)};
    }
}

engine::Routine MapEmbienceController::EyesRoutine() {
    co_await engine::WaitSeconds{_eyesDelay};
    while (!FindCampfire()) co_await engine::NextFrame{};
    // Collects candidate places for a whole group from the view at this moment. The cache is
    // emptied first, so without a camera or view the group finds no places and just waits through
    // its gaps.
    auto fill = [this] {
        _eyesCache.clear();
        if (Camera())
            if (const auto view = CurrentView())
                AmbienceGrid::ScreenPositions(_eyesCache, *view, 9, AmbienceGrid::GridRows(9, view->aspect), _eyesCampfireOffset,
                                              Campfire());
    };
    fill();
    while (true) {
        auto& random = _random;
        const int group = AmbienceGrid::EyesGroupSize(random);
        for (int i = 0; i < group; ++i) {
            if (!_eyesCache.empty() && !Unseen()) {
                float ux = 0.f, uy = 0.f;
                // Points in the square are redrawn until one falls in the unit circle, which
                // spreads them evenly over the disc; about 79 in 100 are kept at the first try.
                // Scaled by 0.25, the eyes stand at most a quarter unit from the chosen place.
                do {
                    ux = random.Range(-1.f, 1.f);
                    uy = random.Range(-1.f, 1.f);
                } while (ux * ux + uy * uy > 1.f);
                _eyes.SetPosition(ListExtensions::exRandomItem(random, _eyesCache) + glm::vec3(ux * 0.25f, 1.25f, uy * 0.25f));
                _eyes.Emit(1, random);
            }
            co_await engine::WaitSeconds{AmbienceGrid::EyesGap(random)};
        }
        co_await engine::WaitSeconds{AmbienceGrid::EyesPause(_random, _eyesDelay)};
        // Refilled after the pause rather than before it, so the next group uses places around
        // where the camera looks by then.
        fill();
    }
}

}  // namespace campfire
