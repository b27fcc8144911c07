/*
 * Wraps messages in colour tags and sends each as one line to the engine's information log.
 */
#include "base/utils/Dbg.h"

#include <cstdio>

#include "engine/log/Log.h"

namespace campfire {
namespace {

std::string OpenTag(const engine::Color& col) { return "<color=#" + Dbg::ToHtmlRGB(col) + ">"; }

}  // namespace

void Dbg::Log(std::string_view message) { engine::log::Info(message); }

void Dbg::Log(std::string_view message, const engine::Color& col) {
    std::string line = OpenTag(col);
    line.append(message);
    line.append("</color>");
    engine::log::Info(line);
}

// With red as the only colour, "{a} b {c}" shows a in red and c in white. The braces become tags
// and are not printed.
void Dbg::Log(std::string_view message, std::span<const engine::Color> col) {
    std::string line;
    // An opening and a closing tag take 15 + 8 = 23 characters.
    line.reserve(message.size() + 24 * col.size());
    std::size_t next = 0;
    for (char c : message) {
        if (c == '}') {
            line.append("</color>");
        } else if (c == '{') {
            line.append(OpenTag(next < col.size() ? col[next] : engine::Color::White()));
            ++next;
        } else {
            line.push_back(c);
        }
    }
    engine::log::Info(line);
}

std::string Dbg::ToHtmlRGB(const engine::Color& col) {
    char buffer[8];
    // The shift drops the alpha byte, and the zero padding keeps blue as "0000FF".
    std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(col.ToRgba32() >> 8));
    return buffer;
}

}  // namespace campfire
