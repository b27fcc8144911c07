#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvents.h"

namespace engine::input {

class InputQueue;

// Touches and keys played into the game at given times, for scripted runs and end-to-end
// tests. Positions are canvas pixels (the 540-wide reference canvas, y down), so a script
// works at any window size.
//
// A tap is written "SECONDS:X,Y" (finger down at SECONDS, up kTapHold later). A script file has
// one step a line, "#" starts a comment:
//   SECONDS tap X Y
//   SECONDS down X Y [FINGER]    SECONDS move X Y [FINGER]    SECONDS up X Y [FINGER]
//   SECONDS back
//   SECONDS pinch FACTOR [X Y]
// A line that cannot be read is logged (its first kQuotedCharacters) and skipped; after
// kQuotedBadLines of them no more are logged, and a file stops being read there.
class InputScript {
public:
    static constexpr double kTapHold = 0.1;
    static constexpr std::size_t kQuotedCharacters = 80;
    static constexpr int kQuotedBadLines = 10;

    bool AddTap(std::string_view tap);
    bool AddLine(std::string_view line);
    // False when the file cannot be read; bad lines in it are skipped.
    bool Load(const std::filesystem::path& file);

    void Add(double at, const InputEvent& event);
    // Pushes every step due by `now` (seconds), in time order.
    void Feed(double now, InputQueue& queue);

    bool Empty() const { return _steps.size() == _next; }
    std::size_t Pending() const { return _steps.size() - _next; }

private:
    struct Step {
        double at = 0.0;
        InputEvent event;
    };
    std::vector<Step> _steps;  // by time (stable) once fed; the steps from _next on may not be
    std::size_t _next = 0;
    bool _unsorted = false;
    int _badLines = 0;
};

}  // namespace engine::input
