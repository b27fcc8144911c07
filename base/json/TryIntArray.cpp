/*
 * Reads and writes lists of 32-bit integers through JsonListConvert, which gets ParseInt32 for
 * text pieces and Int32Of for single JSON values. Both give an empty result for a number outside
 * the 32-bit range.
 */
#include "base/json/TryIntArray.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/json/JsonConvert.h"
#include "base/json/JsonListConvert.h"

namespace campfire {
namespace {

// Parses wide and narrows after the range check, so 2147483648 is refused here, whereas TryInt
// would keep its low 32 bits.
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
        // The checks must precede the cast, which is undefined for a real outside the int range.
        // NaN fails the floor comparison, as it never equals itself, and infinities fail the range
        // tests.
        if (std::floor(real) != real || real < std::numeric_limits<std::int32_t>::min() ||
            real > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(real);
    }
    return std::nullopt;
}

}  // namespace

TryIntArray::ValueType TryIntArray::Read(const nlohmann::json& value, const ValueType& existing, std::string_view) {
    // Integers split on ";" when the text holds one, else on ",".
    const char separator =
        value.is_string() && value.get_ref<const std::string&>().find(';') != std::string::npos ? ';' : ',';
    return JsonListConvert::Read<std::int32_t>(value, existing, separator, ParseInt32, Int32Of);
}

// The joined text holds no ";", so Read splits it on "," again.
nlohmann::json TryIntArray::Write(const ValueType& value) {
    return JsonListConvert::Write(value, ", ", [](std::int32_t v) { return std::to_string(v); });
}

}  // namespace campfire
