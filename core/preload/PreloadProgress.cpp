#include "core/preload/PreloadProgress.h"

#include <chrono>

#include "engine/log/Log.h"

namespace campfire {

engine::Routine PreloadProgress::WaitForAll(const int& loading, const int& total, float from, float to,
                                            std::function<void(float)> show, std::string what) {
    const auto started = std::chrono::steady_clock::now();
    co_await engine::NextFrame{};
    // Documents no longer wait for frames: all may be in before the first look, and the bar
    // still ends at its mark.
    if (loading < 1 && show) show(to);
    while (loading >= 1) {
        co_await engine::NextFrame{};
        const float done = 1.f - static_cast<float>(loading) / static_cast<float>(total);
        if (show) show(from + done * (to - from));
    }
    co_await engine::WaitSeconds{RELEASE_DELAY};
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    engine::log::Info("CACHE :: " + what + " loaded in " + std::to_string(elapsed) + " ms");
}

}  // namespace campfire
