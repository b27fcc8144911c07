/*
 * Corrections are gathered as text and logged as a single warning. All are counted but only the
 * first six are kept, so nine corrections show six and "and 3 more".
 */
#include "core/saves/SaveRangeCheck.h"

#include <charconv>

#include "engine/log/Log.h"

namespace campfire {

namespace {
constexpr std::size_t kFixesShown = 6;
}

void SaveRangeCheck::Fix(std::string_view key, const std::string& was, const std::string& now) {
    ++_count;
    if (_fixes.size() < kFixesShown) _fixes.push_back("\"" + std::string(key) + "\" " + was + " -> " + now);
}

bool SaveRangeCheck::Report() {
    // Later calls, the destructor's among them, still answer whether anything changed but log
    // nothing more.
    if (_reported || _count == 0) return _count > 0;
    _reported = true;
    std::string line = "SAVES :: " + _document + " holds values out of range; brought to the nearest sane ones: ";
    for (std::size_t i = 0; i < _fixes.size(); ++i) line += (i ? ", " : "") + _fixes[i];
    if (_count > static_cast<int>(_fixes.size()))
        line += " and " + std::to_string(_count - static_cast<int>(_fixes.size())) + " more";
    engine::log::Warning(line);
    return true;
}

std::string SaveRangeCheck::Text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error code needs no check.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

}  // namespace campfire
