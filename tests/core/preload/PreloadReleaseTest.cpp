#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/preload/PreloadProgress.h"
#include "engine/core/Runtime.h"
#include "engine/routines/RoutineScheduler.h"

namespace campfire {
namespace {

// A parameter list, not a capturing lambda: the routine outlives the expression that starts it.
engine::Routine WaitThenMark(const int& loading, const int& total, bool& released) {
    co_await PreloadProgress::WaitForAll(loading, total, 0.2f, 0.5f, {}, "Saves");
    released = true;
}

struct FrameRate {
    const char* name;
    std::vector<std::int64_t> frameMicros;  // repeated
    int framesToRelease;                    // the first look, then the frames of 0.15 s
};

// Frame times are whole microseconds: a true 60 Hz display measures 16667, 16667, 16666, and the
// 0.15 s wait must end after 9 of them (10 would mean the sum fell short by rounding).
const FrameRate kRates[] = {
    {"headless steps of 16667 us", {16667}, 1 + 9},
    {"a 60 Hz display in whole microseconds", {16667, 16667, 16666}, 1 + 9},
    {"the same display met in another phase", {16666, 16667, 16667}, 1 + 9},
    {"59.94 Hz", {16683}, 1 + 9},
    {"30 Hz", {33333, 33334, 33333}, 1 + 5},
};

TEST(PreloadRelease, TheWaitAfterTheLastDocumentEndsOnTheFrameItsTimeComes) {
    for (const FrameRate& rate : kRates) {
        engine::Runtime rt{engine::RuntimeOptions{.contentRoot = std::filesystem::temp_directory_path(), .seed = 1}};
        const int loading = 0;
        const int total = 26;
        bool released = false;
        rt.Routines().Start(WaitThenMark(loading, total, released));
        int frames = 0;
        while (!released && frames < 100) {
            rt.Tick(rate.frameMicros[static_cast<std::size_t>(frames) % rate.frameMicros.size()]);
            ++frames;
        }
        EXPECT_EQ(frames, rate.framesToRelease) << rate.name;
    }
}

}  // namespace
}  // namespace campfire
