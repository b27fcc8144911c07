#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/InputQueue.h"
#include "engine/log/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine::input {
namespace {

bool ParseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The start of a line for the log: at most kQuotedCharacters bytes (not cutting a UTF-8
// character), control bytes shown as '?', so a huge or binary file never floods the log.
std::string Quoted(std::string_view text) {
    std::size_t keep = std::min(text.size(), InputScript::kQuotedCharacters);
    while (keep > 0 && keep < text.size() && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    std::string quoted;
    quoted.reserve(keep + 3);
    for (char c : text.substr(0, keep)) quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    if (keep < text.size()) quoted += "...";
    return quoted;
}

}  // namespace

void InputScript::Add(double at, const InputEvent& event) {
    // Appended and put in order when next fed: a script of many steps loads in n log n however
    // its lines are ordered.
    if (!_steps.empty() && _steps.size() > _next && at < _steps.back().at) _unsorted = true;
    _steps.push_back(Step{at, event});
}

bool InputScript::AddTap(std::string_view tap) {
    const auto colon = tap.find(':');
    const auto comma = tap.find(',', colon == std::string_view::npos ? 0 : colon);
    double at = 0, x = 0, y = 0;
    if (colon == std::string_view::npos || comma == std::string_view::npos || !ParseNumber(tap.substr(0, colon), at) ||
        !ParseNumber(tap.substr(colon + 1, comma - colon - 1), x) || !ParseNumber(tap.substr(comma + 1), y) || at < 0) {
        log::Warning("INPUT :: tap \"" + Quoted(tap) + "\" is not SECONDS:X,Y; ignored");
        return false;
    }
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    Add(at, PointerEvent{PointerEvent::Phase::Down, 0, fx, fy});
    Add(at + kTapHold, PointerEvent{PointerEvent::Phase::Up, 0, fx, fy});
    return true;
}

bool InputScript::AddLine(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto words = Words(line);
    if (words.empty()) return true;
    auto bad = [&] {
        if (++_badLines <= kQuotedBadLines)
            log::Warning("INPUT :: script line \"" + Quoted(line) + "\" cannot be read; skipped");
        return false;
    };
    std::vector<double> n;
    for (std::size_t i = 2; i < words.size(); ++i) {
        double v = 0;
        if (!ParseNumber(words[i], v)) return bad();
        n.push_back(v);
    }
    double at = 0;
    if (words.size() < 2 || !ParseNumber(words[0], at) || at < 0) return bad();
    const std::string_view verb = words[1];
    const auto f = [&](std::size_t i) { return static_cast<float>(n[i]); };
    if (verb == "tap" && n.size() == 2) {
        Add(at, PointerEvent{PointerEvent::Phase::Down, 0, f(0), f(1)});
        Add(at + kTapHold, PointerEvent{PointerEvent::Phase::Up, 0, f(0), f(1)});
    } else if ((verb == "down" || verb == "move" || verb == "up") && (n.size() == 2 || n.size() == 3)) {
        const auto phase = verb == "down" ? PointerEvent::Phase::Down
                           : verb == "move" ? PointerEvent::Phase::Move
                                            : PointerEvent::Phase::Up;
        const int finger = n.size() == 3 ? static_cast<int>(n[2]) : 0;
        if (finger < 0 || finger > 9) return bad();
        Add(at, PointerEvent{phase, finger, f(0), f(1)});
    } else if (verb == "back" && n.empty()) {
        Add(at, KeyEvent{KeyEvent::Key::Back});
    } else if (verb == "pinch" && (n.size() == 1 || n.size() == 3) && n[0] > 0) {
        Add(at, PinchEvent{f(0), n.size() == 3 ? glm::vec2{f(1), f(2)} : glm::vec2{270.f, 480.f}});
    } else {
        return bad();
    }
    return true;
}

bool InputScript::Load(const std::filesystem::path& file) {
    const auto text = platform::FileSystem::ReadWholeFile(file);
    if (!text) {
        log::Error("INPUT :: input script " + file.string() + " cannot be read");
        return false;
    }
    std::istringstream lines(*text);
    std::string line;
    const int badBefore = _badLines;
    while (std::getline(lines, line)) {
        AddLine(line);
        // Not a script, most likely: the rest of it is not worth reading.
        if (_badLines - badBefore >= kQuotedBadLines && lines.peek() != std::char_traits<char>::eof()) {
            log::Warning("INPUT :: input script " + file.string() + " has " + std::to_string(kQuotedBadLines) +
                         " lines that cannot be read; the rest of it is not read");
            break;
        }
    }
    return true;
}

void InputScript::Feed(double now, InputQueue& queue) {
    // A finger that went down in this frame stays down into the next one, so that readers of
    // the fingers held (not only of the events) see every tap, however long the frames are.
    if (_unsorted) {
        // Stable: steps at the same time keep the order they were added in.
        std::stable_sort(_steps.begin() + static_cast<std::ptrdiff_t>(_next), _steps.end(),
                         [](const Step& a, const Step& b) { return a.at < b.at; });
        _unsorted = false;
    }
    std::vector<int> downNow;
    while (_next < _steps.size() && _steps[_next].at <= now) {
        const auto* pointer = std::get_if<PointerEvent>(&_steps[_next].event);
        if (pointer && pointer->phase != PointerEvent::Phase::Down &&
            std::find(downNow.begin(), downNow.end(), pointer->id) != downNow.end())
            break;
        if (pointer && pointer->phase == PointerEvent::Phase::Down) downNow.push_back(pointer->id);
        queue.Push(_steps[_next++].event);
    }
}

}  // namespace engine::input
