#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/enums/EnumInfo.h"

namespace campfire {

// What the lenient converters share: text parsing with the documents' rules (blanks around
// numbers, "." as decimal point, no locale), and the one error line they log.
class JsonConvert {
public:
    JsonConvert() = delete;

    // Logs "Cannot convert [path = value], with type T to target" at error level.
    static void LogCannotConvert(std::string_view path, const nlohmann::json& value, std::string_view target);

    // The value's type as read: "null", "string", "integer", "double", "boolean", "array", "object".
    static std::string_view TypeName(const nlohmann::json& value);
    // For log lines: a string's own text (no quotes, cut after 64 bytes), a number or boolean as
    // JSON, an array or object only as its kind and size.
    static std::string ValueText(const nlohmann::json& value);

    // An optionally signed decimal integer with blanks allowed around it.
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    // An optionally signed decimal number ("." point, optional exponent), blanks around it
    // allowed; no infinities, NaN or hexadecimal. Nullopt when outside double range.
    static std::optional<double> ParseReal(std::string_view text);
    // The same, for a number that must fit a float.
    static std::optional<float> ParseFloat(std::string_view text);

    // Shortest text that reads back to the same number ("0.1", "12", "1e+20").
    static std::string FormatReal(double value);
    static std::string FormatFloat(float value);

    // The number converters' view of a value: integers as they are, reals rounded half to
    // even, texts parsed, booleans as 1 and 0. Nullopt when that fails or is out of range.
    static std::optional<std::int64_t> ToInt64(const nlohmann::json& value);
    // Numbers as they are, texts parsed, booleans as 1 and 0.
    static std::optional<double> ToDouble(const nlohmann::json& value);
    static std::optional<float> ToFloat(const nlohmann::json& value);

    // Null and the empty text: the cases in which the number converters keep the field silently.
    static bool IsNoValue(const nlohmann::json& value);

    // Banker's rounding to a 64-bit integer; nullopt outside the range or for NaN.
    static std::optional<std::int64_t> RoundToInt64(double value);

    // Enumeration text: member names (exact case, blanks around allowed, several separated by
    // commas are OR-ed together) or a decimal number within [min, max].
    static std::optional<std::int64_t> ParseEnumText(std::string_view text, std::span<const EnumEntry> members,
                                                     std::int64_t min, std::int64_t max);
    // The same for a JSON value: only a string can name an enumeration value.
    static std::optional<std::int64_t> ParseEnum(const nlohmann::json& value, std::span<const EnumEntry> members,
                                                 std::int64_t min, std::int64_t max);

    // Name of the member, else the decimal number.
    static std::string EnumText(std::int64_t value, std::span<const EnumEntry> members);
};

}  // namespace campfire
