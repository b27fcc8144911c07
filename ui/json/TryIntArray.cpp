/*
 * Turns a delimited text, a JSON array or a lone number into a list of 32-bit integers, and joins
 * a list back into one text. Whatever the form, a value must be whole and within range to be
 * taken; others are skipped without a log entry.
 */
#include "ui/json/TryIntArray.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/json/JsonConvert.h"

namespace campfire {
namespace {

// Out-of-range numbers are refused, not cut to their low 32 bits as TryInt does: 2147483648 gives
// nothing.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto number = JsonConvert::ParseInteger(text);
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

// A single JSON value counts when its text form is an integer: 7 and 7.0 do, 7.5 does not.
std::optional<std::int32_t> Int32Of(const nlohmann::json& value) {
    if (value.is_string()) return ParseInt32(value.get_ref<const std::string&>());
    if (value.is_number_integer() || value.is_number_unsigned()) {
        const auto number = JsonConvert::ToInt64(value);
        if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
            *number > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(*number);
    }
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // NaN fails the first test because it never equals itself; infinities pass that one but
        // fail the range. The cast below needs both tests, as converting an out-of-range double to
        // an integer is undefined.
        if (std::floor(real) != real || real < std::numeric_limits<std::int32_t>::min() ||
            real > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(real);
    }
    return std::nullopt;
}

}  // namespace

TryIntArray::ValueType TryIntArray::Read(const nlohmann::json& value, const ValueType& existing, std::string_view) {
    if (value.is_string()) {
        std::string_view rest = value.get_ref<const std::string&>();
        // One separator is chosen for the whole text and a semicolon wins: "1,2;3" is cut into
        // "1,2" and "3", not into three pieces.
        const char separator = rest.find(';') != std::string_view::npos ? ';' : ',';
        ValueType result;
        while (true) {
            const std::size_t cut = rest.find(separator);
            if (const auto number = ParseInt32(rest.substr(0, cut))) result.push_back(*number);
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
        // This may be empty; once the value is a text or an array, the existing list is never
        // returned.
        return result;
    }
    if (value.is_array()) {
        ValueType result;
        for (const auto& element : value)
            if (const auto number = Int32Of(element)) result.push_back(*number);
        return result;
    }
    if (const auto number = Int32Of(value)) return ValueType{*number};
    return existing;
}

nlohmann::json TryIntArray::Write(const ValueType& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Read finds no semicolon in this text and so splits it at the commas.
        if (i > 0) text += ", ";
        text += std::to_string(value[i]);
    }
    return text;
}

}  // namespace campfire
