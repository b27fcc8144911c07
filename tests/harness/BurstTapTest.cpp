#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "core/input/ClickInfo.h"
#include "core/input/InputService.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputQueue.h"
#include "engine/input/InputScript.h"
#include "engine/time/FrameClock.h"
#include "tests/harness/TestGame.h"
#include "world/camera/CameraController.h"

namespace {

using campfire::CameraController;
using campfire::testing::TestGame;

glm::vec2 OnScreen(const CameraController& camera, const glm::vec3& world) {
    const glm::vec3 s = camera.WorldToScreen(world);
    return {s.x, s.y};
}

// How one bursts slimes: twenty `--tap`s 0.125 s apart within 40 px of one spot of bare beach,
// fed as the game's loop feeds them, into 60 Hz frames and into the longer frames of a slow
// window (a lift and the next tap then fall in one frame). Every tap reaches the camera as a
// click and none drags: the view moves less than a pixel. A drag of the finger still pans it.
TEST(BurstTaps, QuickTapsInOneSpotNeverDragTheViewAndADragStillPans) {
    for (const std::int64_t frame : {std::int64_t{16667}, std::int64_t{33333}, std::int64_t{100000}}) {
        SCOPED_TRACE("frames of " + std::to_string(frame) + " us");
        auto game = TestGame::BootOnTheIsland();
        auto& camera = game->Model<CameraController>();
        const glm::vec3 beach(-1.5f, 0.f, -14.f);  // nothing there takes a tap
        camera.LookAtPoint(beach);
        camera.FocusStop(true, true);
        game->Advance(1.0);
        const glm::vec2 spot = OnScreen(camera, beach);
        int clicks = 0;
        auto subscription = game->Model<campfire::InputService>().OnTryClick.Subscribe([&](const campfire::ClickInfo&) { ++clicks; });

        auto& rt = game->Game().Runtime();
        engine::input::InputScript taps;
        const double start = rt.Time().UnscaledTime() + 0.1;
        for (int i = 0; i < 20; ++i) {
            const float turn = static_cast<float>(i) * 2.4f;
            const glm::vec2 at = spot + glm::vec2(std::cos(turn), std::sin(turn)) * 18.f;
            ASSERT_TRUE(taps.AddTap(std::to_string(start + 0.125 * i) + ":" + std::to_string(at.x) + "," + std::to_string(at.y)));
        }
        while (!taps.Empty() || rt.Time().UnscaledTime() < start + 20 * 0.125 + 1.0) {
            taps.Feed(rt.Time().UnscaledTime(), rt.Input());
            game->Game().Tick(frame);
        }
        EXPECT_EQ(clicks, 20) << "each tap is a tap";
        EXPECT_LT(glm::distance(OnScreen(camera, beach), spot), 1.f) << "the taps dragged the view";

        game->Drag(spot, spot + glm::vec2(0.f, 120.f), 6, 1.0);
        EXPECT_GT(glm::distance(OnScreen(camera, beach), spot), 60.f) << "a drag pans";
    }
}

}  // namespace
