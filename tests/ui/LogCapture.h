#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace campfire::test {

// Collects every log line while alive, instead of printing it.
class LogCapture {
public:
    struct Line {
        engine::log::Level level;
        std::string text;
    };

    LogCapture() {
        _previous = engine::log::SetSink(
            [this](engine::log::Level level, std::string_view text) { _lines.push_back({level, std::string(text)}); });
    }
    ~LogCapture() { engine::log::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    int Count(engine::log::Level level) const {
        int n = 0;
        for (const auto& line : _lines) n += line.level == level ? 1 : 0;
        return n;
    }
    int Errors() const { return Count(engine::log::Level::Error); }
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    engine::log::Sink _previous;
};

}  // namespace campfire::test
