/*
 * Reads a 64-bit integer from loosely typed JSON, falling back to the field's existing value, and
 * writes it back as a JSON string of decimal digits.
 */
#include "ui/json/TryLong.h"

#include <string>

#include <nlohmann/json.hpp>

#include "ui/json/JsonConvert.h"

namespace campfire {

std::int64_t TryLong::Read(const nlohmann::json& value, std::int64_t existing, std::string_view path) {
    // Checked before converting, so an absent value is not logged as an error.
    if (JsonConvert::IsNoValue(value)) return existing;
    const auto number = JsonConvert::ToInt64(value);
    if (!number) {
        JsonConvert::LogCannotConvert(path, value, "int64");
        return existing;
    }
    return *number;
}

nlohmann::json TryLong::Write(std::int64_t value) { return std::to_string(value); }

}  // namespace campfire
