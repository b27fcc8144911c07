#pragma once

#include <mutex>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/LogWatch.h"

namespace testsupport {

// Collects every log line while alive, instead of printing it, and shows it to the test's log
// watch. A query for a text or a pattern names those lines as ones the
// test expects. Worker threads log too.
class LogCapture {
public:
    struct Line {
        engine::log::Level level;
        std::string text;
    };

    LogCapture() {
        _previous = engine::log::SetSink([this](engine::log::Level level, std::string_view text) {
            {
                std::lock_guard lock(_mutex);
                _lines.push_back({level, std::string(text)});
            }
            LogWatch::Seen(level, text);
        });
    }
    ~LogCapture() { engine::log::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    // Lines at `level` containing `part`.
    int Count(engine::log::Level level, std::string_view part = {}) const {
        LogWatch::AllowText(level, part);
        std::lock_guard lock(_mutex);
        int n = 0;
        for (const auto& l : _lines)
            if (l.level == level && l.text.find(part) != std::string::npos) ++n;
        return n;
    }
    // Lines at `level` that are exactly of the form `pattern`.
    int CountMatching(engine::log::Level level, const std::regex& pattern) const {
        LogWatch::AllowMatching(level, pattern);
        std::lock_guard lock(_mutex);
        int n = 0;
        for (const auto& l : _lines)
            if (l.level == level && std::regex_match(l.text, pattern)) ++n;
        return n;
    }
    int CountAll() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_lines.size());
    }
    int Errors() const { return Count(engine::log::Level::Error); }
    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    engine::log::Sink _previous;
};

}  // namespace testsupport
