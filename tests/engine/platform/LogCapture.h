#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine::platform::testing {

// Collects every log line while alive, so a test can check what was (not) reported.
class LogCapture {
public:
    LogCapture() {
        _previous = engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() { engine::log::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines at `level` (or any level when omitted) containing `part`.
    int Count(engine::log::Level level, std::string_view part = {}) const {
        std::lock_guard lock(_mutex);
        int n = 0;
        for (const auto& [l, text] : _lines) {
            if (l == level && text.find(part) != std::string::npos) ++n;
        }
        return n;
    }
    int CountAll() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_lines.size());
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<engine::log::Level, std::string>> _lines;
    engine::log::Sink _previous;
};

}  // namespace engine::platform::testing
