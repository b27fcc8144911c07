/*
 * Turns json values and text into integers, reals and enum values, and turns values back into
 * text. The parsers accept the whole trimmed text or return nullopt, and they do not log a failure
 * themselves. The conversions to a number choose by the json type and hand strings to the matching
 * parser, so a number may arrive as a number or as its text. LogCannotConvert is a separate call
 * that builds its error line from ValueText and TypeName.
 */
#include "base/json/JsonConvert.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "base/utils/RoundingExtensions.h"

namespace campfire {
namespace {

std::string_view Trim(std::string_view text) { return enum_detail::Trim(text); }

// Splits an optional leading sign off; from_chars takes "-" but not "+".
std::string_view TakeSign(std::string_view text, bool& negative) {
    // Only one sign is taken: in "+-5" the minus stays in the body and makes the later digit
    // checks fail.
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

bool IsDecimalNumberText(std::string_view body) {
    // from_chars would also take "inf" and "nan"; the documents mean digits only.
    if (body.empty()) return false;
    const char first = body.front();
    if (!(first >= '0' && first <= '9') && first != '.') return false;
    for (char c : body) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
        if (!ok) return false;
    }
    return true;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    bool negative = false;
    const std::string_view body = TakeSign(Trim(text), negative);
    if (!IsDecimalNumberText(body)) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // The character filter still lets "1.2.3" through; from_chars stops after "1.2" and the end
    // test refuses it. A value out of range for T, such as 1e999, fails through ec.
    if (ec != std::errc{} || end != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

template <class T>
std::string FormatShortest(T value) {
    std::array<char, 64> buffer{};
    // Without a precision, to_chars writes the fewest digits that read back to the same T, so 0.1f
    // gives "0.1"; widened to double first, it would give 0.10000000149011612.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc{}) return "0";
    return std::string(buffer.data(), end);
}

}  // namespace

void JsonConvert::LogCannotConvert(std::string_view path, const nlohmann::json& value, std::string_view target) {
    std::string line = "Cannot convert [";
    line.append(path);
    line.append(" = ");
    line.append(ValueText(value));
    line.append("], with type ");
    line.append(TypeName(value));
    line.append(" to ");
    line.append(target);
    engine::log::Error(line);
}

std::string_view JsonConvert::TypeName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::string: return "string";
        case nlohmann::json::value_t::boolean: return "boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "integer";
        case nlohmann::json::value_t::number_float: return "double";
        case nlohmann::json::value_t::array: return "array";
        case nlohmann::json::value_t::object: return "object";
        case nlohmann::json::value_t::binary: return "binary";
        case nlohmann::json::value_t::discarded: return "discarded";
    }
    return "unknown";
}

std::string JsonConvert::ValueText(const nlohmann::json& value) {
    // A log line shows what kind of value it was and how it starts, never the whole of it: a
    // container is not walked at all (a deep one would overflow the stack), a long text is cut.
    constexpr std::size_t kMaxText = 64;
    if (value.is_array()) return value.empty() ? "[]" : "[... " + std::to_string(value.size()) + " elements]";
    if (value.is_object()) return value.empty() ? "{}" : "{... " + std::to_string(value.size()) + " members}";
    std::string text = value.is_string() ? value.get_ref<const std::string&>()
                                         // a document may hold broken UTF-8; replace it instead of throwing
                                         : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxText) {
        // cut is the first byte dropped. If it continues a UTF-8 character, the loop steps back to
        // that character's first byte: a two-byte letter at 63 and 64 moves the cut to 63.
        std::size_t cut = kMaxText;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        text.resize(cut);
        text += "...";
    }
    return text;
}

std::optional<std::int64_t> JsonConvert::ParseInteger(std::string_view text) {
    bool negative = false;
    const std::string_view body = TakeSign(Trim(text), negative);
    if (body.empty()) return std::nullopt;
    // The magnitude is read unsigned so that 9223372036854775808, valid only with a minus, still
    // fits.
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), magnitude, 10);
    // Text such as "1.5" stops at the point and is refused, not truncated.
    if (ec != std::errc{} || end != body.data() + body.size()) return std::nullopt;
    constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (magnitude > kMaxPositive + 1) return std::nullopt;
        // Unsigned subtraction wraps, so 2^63 becomes the smallest int64 with no signed overflow;
        // 5 becomes 2^64 - 5, which converts to -5.
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude > kMaxPositive) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

std::optional<double> JsonConvert::ParseReal(std::string_view text) { return ParseFloating<double>(text); }

// Parsed straight to float, so the text is rounded once; going through double could round it
// twice.
std::optional<float> JsonConvert::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::string JsonConvert::FormatReal(double value) { return FormatShortest(value); }

std::string JsonConvert::FormatFloat(float value) { return FormatShortest(value); }

std::optional<std::int64_t> JsonConvert::RoundToInt64(double value) {
    if (std::isnan(value)) return std::nullopt;
    const double rounded = RoundingExtensions::RoundToEven(value);
    // 2^63 itself does not fit; -2^63 does.
    if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

// Numbers round but texts don't: 2.5 as a json number goes to RoundToInt64, while the string "2.5"
// gives nullopt. Null, arrays and objects give nullopt too.
std::optional<std::int64_t> JsonConvert::ToInt64(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::number_integer: return value.get<std::int64_t>();
        case nlohmann::json::value_t::number_unsigned: {
            const auto raw = value.get<std::uint64_t>();
            if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
            return static_cast<std::int64_t>(raw);
        }
        case nlohmann::json::value_t::number_float: return RoundToInt64(value.get<double>());
        case nlohmann::json::value_t::string: return ParseInteger(value.get_ref<const std::string&>());
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? 1 : 0;
        default: return std::nullopt;
    }
}

// Integers beyond 2^53 may lose their low digits: 9007199254740993 becomes 9007199254740992.
// Unlike in ToInt64, the string "2.5" is accepted.
std::optional<double> JsonConvert::ToDouble(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::number_integer: return static_cast<double>(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: return static_cast<double>(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float: return value.get<double>();
        case nlohmann::json::value_t::string: return ParseReal(value.get_ref<const std::string&>());
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? 1.0 : 0.0;
        default: return std::nullopt;
    }
}

std::optional<float> JsonConvert::ToFloat(const nlohmann::json& value) {
    // The range test below serves the other types; ParseFloating already refuses text too large
    // for a float.
    if (value.is_string()) return ParseFloat(value.get_ref<const std::string&>());
    const auto number = ToDouble(value);
    // Past the float range the number would turn into infinity: treat it as out of range.
    if (!number || std::fabs(*number) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*number);
}

// A string of blanks isn't trimmed here and so counts as a value.
bool JsonConvert::IsNoValue(const nlohmann::json& value) {
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty());
}

std::optional<std::int64_t> JsonConvert::ParseEnumText(std::string_view text, std::span<const EnumEntry> members,
                                                       std::int64_t min, std::int64_t max) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    const char first = trimmed.front();
    // The first character picks the form: a digit or sign means a number, which has to lie in
    // min..max but needn't belong to a member. Names are not checked against those limits.
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const auto number = ParseInteger(trimmed);
        if (!number || *number < min || *number > max) return std::nullopt;
        return number;
    }
    // Names are joined with OR: with A = 1 and C = 4, "A, C" gives 5. One unknown name refuses the
    // whole text, and so does an empty part as in "A,,C" unless a member has an empty name.
    std::int64_t combined = 0;
    std::string_view rest = trimmed;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = Trim(rest.substr(0, comma));
        bool found = false;
        for (const EnumEntry& member : members) {
            if (member.name == name) {
                combined |= member.value;
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return combined;
}

std::optional<std::int64_t> JsonConvert::ParseEnum(const nlohmann::json& value, std::span<const EnumEntry> members,
                                                   std::int64_t min, std::int64_t max) {
    // A json number is refused here, even one that equals a member's value; only text is read.
    if (!value.is_string()) return std::nullopt;
    return ParseEnumText(value.get_ref<const std::string&>(), members, min, max);
}

std::string JsonConvert::EnumText(std::int64_t value, std::span<const EnumEntry> members) {
    // When members share a value, the first listed gives the name. A combination without its own
    // member, such as 5 from 1 and 4, is written as "5", a form ParseEnumText reads as a number.
    for (const EnumEntry& member : members)
        if (member.value == value) return std::string(member.name);
    return std::to_string(value);
}

}  // namespace campfire
