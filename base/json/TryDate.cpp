/*
 * Turns a date text from JSON into a DateTime and writes one back as text. Read first lets null
 * and empty values pass silently, then ParseDate cuts the text into a date and a time part, splits
 * both and parses each piece as an integer. Any piece that fails makes the whole date fail, and
 * Read then logs once and returns `existing`.
 */
#include "base/json/TryDate.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/enums/EnumInfo.h"
#include "base/json/JsonConvert.h"

namespace campfire {
namespace {

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto number = JsonConvert::ParseInteger(text);
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

// The first `N` pieces of `text` split on `separator`; missing ones stay empty optionals.
template <std::size_t N>
std::array<std::optional<std::string_view>, N> Split(std::string_view text, char separator) {
    // The pieces are views into `text`, so they are valid only as long as its buffer. The first
    // piece is set even when no separator occurs, which lets ParseDate dereference index 0 without
    // a check.
    std::array<std::optional<std::string_view>, N> pieces{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t cut = text.find(separator);
        pieces[i] = text.substr(0, cut);
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return pieces;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const auto parts = Split<2>(text, '-');
    const std::string_view datePart = *parts[0];
    // "5/3/24-10" means 10:00:00; a missing or blank time means midnight.
    std::string_view timePart = "00:00:00";
    // "5/3/24-" therefore reads as midnight instead of failing on a blank hour.
    if (parts[1] && !enum_detail::Trim(*parts[1]).empty()) timePart = *parts[1];

    const auto date = Split<3>(datePart, '/');
    if (!date[0] || !date[1] || !date[2]) return std::nullopt;
    const auto day = ParseInt32(*date[0]);
    const auto month = ParseInt32(*date[1]);
    auto year = ParseInt32(*date[2]);
    if (!day || !month || !year) return std::nullopt;
    if (*year < 2000) *year += 2000;

    // "10:30" gives 10, 30 and a second of 0. A default covers only an absent piece; one that is
    // present but not a number fails the date.
    const auto time = Split<3>(timePart, ':');
    const auto hour = ParseInt32(*time[0]);
    const auto minute = time[1] ? ParseInt32(*time[1]) : std::optional<std::int32_t>{0};
    const auto second = time[2] ? ParseInt32(*time[2]) : std::optional<std::int32_t>{0};
    if (!hour || !minute || !second) return std::nullopt;
    // Ranges are not checked here: a month of 13 is passed to Make as parsed.
    return DateTime::Make(*year, *month, *day, *hour, *minute, *second);
}

}  // namespace

DateTime TryDate::Read(const nlohmann::json& value, const DateTime& existing, std::string_view path) {
    if (JsonConvert::IsNoValue(value)) return existing;
    // A number or any other non-text is no date at all.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string{};
    if (const auto date = ParseDate(text)) return *date;
    // Logs the original JSON value, not `text`, so a number in a date field shows up as that
    // number.
    JsonConvert::LogCannotConvert(path, value, "date");
    return existing;
}

// The text from ToString must stay in a form that ParseDate accepts, or written dates would not
// read back.
nlohmann::json TryDate::Write(const DateTime& value) { return value.ToString(); }

}  // namespace campfire
