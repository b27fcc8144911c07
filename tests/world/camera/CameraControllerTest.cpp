/*
 * Drives the camera controller as the game's input would, with touch, pinch, tap, focus and follow
 * calls, and reads back the look point, the zoom and the lock state. A change is made through the
 * controller and then carried on by ticking the runtime, since drags, springs and eases advance
 * frame by frame. The fixture holds the scene data, and a test that edits it must call Apply for
 * the controller to receive it. Tap choice and clamping to a polygon are also checked directly on
 * their modules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CameraConfig.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/camera/CameraController.h"
#include "world/camera/IClickableObject.h"

namespace {

using campfire::CameraController;
using campfire::CameraTouchState;
using campfire::InputLock;

constexpr float kTolerance = 1e-3f;

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = kTolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A camera rig in a bare runtime, stepped frame by frame: the camera is the maths alone.
struct Rig : ::testing::Test {
    // The content root does not exist: the rig is assembled in code and needs no content from
    // disk.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    CameraController* camera = nullptr;
    campfire::CameraConfig config;
    campfire::CameraForScene scene;

    void SetUp() override {
        auto& root = rt.Scenes().CreateObject("CameraRig");
        // Kept inactive until both transforms are assigned, so the controller is activated only
        // once its hierarchy is complete.
        root.SetActive(false);
        camera = &root.AddComponent<CameraController>();
        auto& rotation = rt.Scenes().CreateObject("Rotation", &root);
        auto& cam = rt.Scenes().CreateObject("Camera", &rotation);
        camera->_rotationTransform = &rotation;
        camera->_cameraTransform = &cam;
        root.SetActive(true);
        camera->Lens().screenSize = {540.f, 960.f};

        scene.DefaultPosition = {4.5f, 0.f, -1.f};
        scene.DefaultRotation = {50.f, 30.f, 0.f};
        scene.CameraToFloorDistance = 40.f;
        scene.FoV = 20.f;
        // The last two numbers are the zoom limits, 12 and 30, that the tests below rely on; the
        // starting zoom of 20 lies between them.
        scene.ZoomConfig = {300.f, 10.f, 12.f, 30.f};
        Apply();
    }
    void Apply() { camera->SetCameraData(config, scene, config._manualUnitControllConfig); }
    // A tick is 16,667 microseconds, so 60 frames make about one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(16'667);
    }
    glm::vec2 Center() const { return camera->Lens().screenSize * 0.5f; }
};

TEST_F(Rig, TheLookPointIsWhereTheViewAxisMeetsTheGroundAndScreenPointsRoundTrip) {
    ExpectNear(camera->GetCameraLookPoint(), {4.5f, 0.f, -1.f});
    // Height follows from distance and pitch: 40 * sin(50 degrees) is about 30.6 above the look
    // point.
    EXPECT_NEAR(camera->CameraPosition().y, 40.f * std::sin(glm::radians(50.f)), kTolerance);
    EXPECT_NEAR(camera->Lens().farClip, 190.f, kTolerance);
    ExpectNear(camera->GetTouchWorldPoint(Center()), {4.5f, 0.f, -1.f});
    // Points away from the screen's centre, where an error in the projection or its inverse would
    // show; the centre alone could hide it.
    for (glm::vec3 ground : {glm::vec3(10, 0, 3), glm::vec3(-2, 0, -8)}) {
        const glm::vec3 screen = camera->WorldToScreen(ground);
        ExpectNear(camera->GetTouchWorldPoint({screen.x, screen.y}), ground, 1e-2f);
    }
    // The flat direction keeps the yaw of 30 degrees and drops the pitch: about (0.5, 0, 0.87).
    ExpectNear(camera->CameraFlatDirection(), glm::normalize(glm::vec3(std::sin(glm::radians(30.f)), 0, std::cos(glm::radians(30.f)))));

    // The perspective camera's zoom is its field of view, read and written alike.
    scene.IsOrtho = false;
    scene.FoV = 25.f;
    Apply();
    EXPECT_FLOAT_EQ(camera->CurrentZoomValue(), 25.f);
    camera->SetZoom(28.f, true);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 28.f);
    EXPECT_FLOAT_EQ(camera->CurrentZoomValue(), 28.f);
    ExpectNear(camera->GetTouchWorldPoint(Center()), camera->GetCameraLookPoint(), 1e-2f);
}

TEST_F(Rig, ADragCarriesTheTouchedGroundPointWithTheFingerThenGlidesToAStop) {
    const glm::vec2 from = Center(), to = Center() + glm::vec2(-120.f, 80.f);
    const glm::vec3 touched = camera->GetTouchWorldPoint(from);
    camera->OnTouchStateChanged(CameraTouchState::Begin, from);
    // The finger jumps to its end point and then holds still for a second and a half, reporting on
    // each frame, so the camera has time to catch up. The ground point first touched must then lie
    // under the finger's new position.
    for (int i = 0; i < 90; ++i) {
        camera->OnTouchMoveProgress(to);
        Frames(1);
    }
    ExpectNear(camera->GetTouchWorldPoint(to), touched, 0.05f);
    camera->OnTouchStateChanged(CameraTouchState::End, to);
    Frames(120);
    EXPECT_FALSE(camera->MovementModule()->IsGliding());
    EXPECT_LE(glm::length(camera->MovementModule()->Delta()), scene.MovementConfig.CameraMoveThreshold);
}

TEST_F(Rig, PanningOutsideTheBoundsHoldsTheLookPointOnTheNearestEdge) {
    std::vector<engine::SceneObject*> corners;
    // The corners go round the square in order, since neighbouring entries form the edges of the
    // outline.
    for (glm::vec3 p : {glm::vec3(-6, 0, -6), glm::vec3(6, 0, -6), glm::vec3(6, 0, 6), glm::vec3(-6, 0, 6)}) {
        auto& c = rt.Scenes().CreateObject("Corner");
        c.GetTransform().SetLocalPosition(p);
        corners.push_back(&c);
    }
    camera->SetBounds(corners);
    camera->OnTouchStateChanged(CameraTouchState::Begin, Center());
    for (int i = 0; i < 200; ++i) {
        camera->OnTouchMoveProgress(Center() + glm::vec2(0.f, 900.f));  // far past the top edge
        Frames(1);
    }
    const glm::vec3 look = camera->GetCameraLookPoint();
    // Clamping leaves a point inside the polygon as it is, so getting the look point back
    // unchanged proves that it is within the bounds. The check after it shows that the point has
    // also reached an edge.
    const glm::vec2 clamped = campfire::CameraMovementModule::ClampToPolygon({look.x, look.z}, camera->MovementModule()->Bounds());
    EXPECT_NEAR(clamped.x, look.x, 1e-3f);
    EXPECT_NEAR(clamped.y, look.z, 1e-3f);
    EXPECT_TRUE(std::abs(std::abs(look.x) - 6.f) < 1e-3f || std::abs(std::abs(look.z) - 6.f) < 1e-3f) << look.x << ", " << look.z;

    struct Case {
        glm::vec2 in, out;
    };
    const std::vector<glm::vec2> square{{-6, -6}, {6, -6}, {6, 6}, {-6, 6}};
    // A point beyond one side moves straight onto it, (9, 0) to (6, 0); one beyond two sides ends
    // on the corner, (-8, 10) to (-6, 6); one inside stays put.
    for (const Case c : {Case{{1, 2}, {1, 2}}, Case{{9, 0}, {6, 0}}, Case{{-8, 10}, {-6, 6}}, Case{{0, -7}, {0, -6}}}) {
        const glm::vec2 got = campfire::CameraMovementModule::ClampToPolygon(c.in, square);
        EXPECT_NEAR(got.x, c.out.x, 1e-5f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(got.y, c.out.y, 1e-5f) << c.in.x << "," << c.in.y;
    }
}

TEST_F(Rig, PinchTargetsStayWithinTheLimitsAndTheSpringSettlesOnThem) {
    // Zoom carries over from one pinch to the next, so the second starts where the first settled.
    // Four seconds of frames follow each pinch, and the limits are asserted on each one, because a
    // spring could overshoot them on the way to a target that is itself in range.
    for (float delta : {5.f, -5.f, 0.3f}) {
        camera->OnPinchStateChanged(CameraTouchState::Begin);
        camera->OnPinchMoveProgress(delta);
        const float target = camera->ZoomModule()->TargetZoom();
        EXPECT_GE(target, 12.f);
        EXPECT_LE(target, 30.f);
        for (int i = 0; i < 240; ++i) {
            Frames(1);
            ASSERT_GE(camera->CurrentZoomValue(), 12.f);
            ASSERT_LE(camera->CurrentZoomValue(), 30.f);
        }
        EXPECT_NEAR(camera->CurrentZoomValue(), target, 0.05f) << delta;
    }
}

TEST_F(Rig, LocksAreClearedOnlyWhenEveryFlagIsSetAndLockedCamerasStillFocus) {
    camera->AddInputLock(InputLock::LockedZoom);
    // Only one of the two flags is set at this point, so the removal changes nothing, not even for
    // the flag that is set.
    camera->RemoveInputLock(InputLock::LockedZoom | InputLock::LockedMovement);
    EXPECT_EQ(camera->LockState(), InputLock::LockedZoom);
    camera->AddInputLock(InputLock::LockedMovement);
    camera->RemoveInputLock(InputLock::LockedZoom | InputLock::LockedMovement);
    EXPECT_EQ(camera->LockState(), InputLock::Free);

    // Locks the camera through the scene data this time, while the input lock flags are free: the
    // drag must do nothing, yet a focus must still move the look point.
    scene.LockCamera = true;
    Apply();
    const glm::vec3 before = camera->GetCameraLookPoint();
    camera->OnTouchStateChanged(CameraTouchState::Begin, Center());
    camera->OnTouchMoveProgress(Center() + glm::vec2(100.f, 0.f));
    Frames(10);
    ExpectNear(camera->GetCameraLookPoint(), before);
    camera->Focus({{0, 0, 0}, 15.f, 0.f, {}});
    ExpectNear(camera->GetCameraLookPoint(), {0, 0, 0});
}

TEST_F(Rig, FocusEasesUnclampedThenSnapsAndKeepsDragsOffUntilStopped) {
    int completed = 0;
    // Zoom 40 is above the limit of 30. With no duration the first step is also the last, so the
    // callback has run and the zoom is clamped by the time the call returns.
    camera->Focus({{10, 0, 10}, 40.f, 0.f, [&] { ++completed; }});
    EXPECT_EQ(completed, 1) << "a focus of no time ends inside the call";
    ExpectNear(camera->GetCameraLookPoint(), {10, 0, 10});
    EXPECT_FLOAT_EQ(camera->CurrentZoomValue(), 30.f) << "the last step clamps";

    // Half a second is about 30 frames: the check after 20 falls within the ease, the one after 40
    // past its end. The zoom starts at 30 and heads for 40, so any unclamped progress reads above
    // 30.
    camera->Focus({{0, 0, 0}, 40.f, 0.5f, [&] { ++completed; }});
    Frames(20);
    EXPECT_GT(camera->CurrentZoomValue(), 30.f) << "not clamped on the way";
    Frames(20);
    EXPECT_EQ(completed, 2);
    ExpectNear(camera->GetCameraLookPoint(), {0, 0, 0});
    // Completion does not release the camera. It counts as focusing until FocusStop, which is why
    // the drag below is ignored and the same drag afterwards takes effect.
    EXPECT_TRUE(camera->IsFocusing());

    camera->OnTouchStateChanged(CameraTouchState::Begin, Center());
    camera->OnTouchMoveProgress(Center() + glm::vec2(100.f, 0.f));
    Frames(10);
    ExpectNear(camera->GetCameraLookPoint(), {0, 0, 0});
    camera->FocusStop(true, true);
    camera->OnTouchStateChanged(CameraTouchState::Begin, Center());
    camera->OnTouchMoveProgress(Center() + glm::vec2(100.f, 0.f));
    Frames(10);
    EXPECT_GT(glm::length(camera->GetCameraLookPoint()), 0.5f);
}

TEST_F(Rig, FollowTracksTheTargetAndASavedViewComesBackWithoutItsZoom) {
    auto& unit = rt.Scenes().CreateObject("Unit");
    unit.GetTransform().SetLocalPosition({-8, 0, 5});
    camera->Follow({&unit, {1, 0, 0}, 20.f, 0.2f, 3.f});
    Frames(120);
    // The camera settles on the unit's position plus the offset: (-8, 0, 5) + (1, 0, 0).
    ExpectNear(camera->GetCameraLookPoint(), {-7, 0, 5}, 0.05f);
    EXPECT_TRUE(camera->IsFollowing());
    camera->FollowStop();
    EXPECT_FALSE(camera->IsFollowing());

    camera->SaveCameraPositionParams(0.33f);
    camera->LookAtPoint({3, 0, 3});
    camera->SetZoom(25.f, true);
    // The fast restore brings back the look point alone; the zoom of 25 set just before stays.
    camera->RestorePositionFast();
    ExpectNear(camera->GetCameraLookPoint(), {-7, 0, 5}, 0.05f);
    EXPECT_FLOAT_EQ(camera->CurrentZoomValue(), 25.f);
    // Replaces the saved point but not the saved zoom, so the restore below ends at (2, 0, 2) with
    // the zoom of 20 from the follow. Thirty frames are half a second, longer than the 0.33 given
    // to the save, and unlike a focus the restore leaves the camera free at its end.
    camera->UpdateCameraSavePosition({2, 0, 2});
    camera->RestorePositionParams();
    Frames(30);
    ExpectNear(camera->GetCameraLookPoint(), {2, 0, 2});
    EXPECT_NEAR(camera->CurrentZoomValue(), 20.f, 1e-3f);
    EXPECT_FALSE(camera->IsFocusing());
}

struct Clickable : campfire::IClickableObject {
    explicit Clickable(int p) : priority(p) {}
    int Priority() const override { return priority; }
    void Clicked() override { ++clicks; }
    int priority;
    int clicks = 0;
};

TEST(TapChoice, PriorityAndDistanceOverTheHitsInTheirOrder) {
    Clickable slime(15), building(10), other(10), zero(0);
    using H = campfire::ClickHit;
    struct Case {
        const char* name;
        std::vector<H> hits;
        campfire::IClickableObject* expected;
    };
    // The cases fit one pass over the hits in which a later hit takes over if its priority is
    // higher or its distance shorter. That makes the order matter: slime (15, at 5) then building
    // (10, at 3) gives the building by distance, and the reverse gives the slime by priority. A
    // tie keeps the earlier hit.
    const std::vector<Case> cases = {
        {"a nearer building after a slime takes it", {H{nullptr, &slime, 5.f}, H{nullptr, &building, 3.f}}, &building},
        {"the same two the other way round: the slime", {H{nullptr, &building, 3.f}, H{nullptr, &slime, 5.f}}, &slime},
        {"equal priority and distance: the earlier", {H{nullptr, &building, 4.f}, H{nullptr, &other, 4.f}}, &building},
        {"hits without a clickable are passed over", {H{nullptr, nullptr, 1.f}, H{nullptr, &other, 9.f}}, &other},
        {"priority 0 still clicks", {H{nullptr, &zero, 2.f}}, &zero},
        {"nothing", {H{nullptr, nullptr, 1.f}}, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(campfire::CameraClickModule::Choose(c.hits), c.expected) << c.name;
}

TEST_F(Rig, ATapClicksWithinItsTimeAndTravelLimitsAndCastsTheRayWithTheClickableMask) {
    Clickable building(10);
    unsigned seenMask = 0;
    float seenLength = 0.f;
    // Stands in for the physics query: it writes one hit into the caller's span, returns the
    // number written, and records the length and mask it was asked for.
    camera->SetRaycaster([&](const engine::render::Ray&, float length, unsigned mask, std::span<campfire::ClickHit> out) {
        seenMask = mask;
        seenLength = length;
        out[0] = {nullptr, &building, 3.f};
        return 1;
    });
    camera->Lens().screenSize = {100.f, 100.f};
    struct Case {
        float seconds;
        glm::vec2 travel;
        bool clicks;
    };
    // Both limits include their end value: 0.5 s and a travel of 5 still click, 0.51 s and a
    // travel of 6 do not. Two of the four taps count, hence two clicks on the building.
    for (const Case c : {Case{0.5f, {0, 0}, true}, Case{0.51f, {0, 0}, false}, Case{0.1f, {5, 0}, true}, Case{0.1f, {6, 0}, false}}) {
        EXPECT_EQ(camera->OnTryClick({50, 50}, glm::vec2(50, 50) + c.travel, c.seconds), c.clicks) << c.seconds << " s, " << c.travel.x;
    }
    EXPECT_EQ(building.clicks, 2);
    // Bits 0 and 8 set, which makes 257.
    EXPECT_EQ(seenMask, 1u | (1u << 8));
    // The point (55, 50) is where the third tap ended, the last one accepted. The ray runs a tenth
    // past the ground distance there, so it does not stop short of the ground.
    EXPECT_NEAR(seenLength, camera->GetCameraToGroundTargetDistance({55, 50}) * 1.1f, 1e-3f) << "measured under the last tap's end";
}

}  // namespace
