/*
 * Reads a float from loosely typed JSON, falling back to the field's existing value, and writes it
 * back as formatted text.
 */
#include "ui/json/TryFloat.h"

#include <nlohmann/json.hpp>

#include "ui/json/JsonConvert.h"

namespace campfire {

float TryFloat::Read(const nlohmann::json& value, float existing, std::string_view path) {
    // Checked before converting, so an absent value is not logged as an error.
    if (JsonConvert::IsNoValue(value)) return existing;
    const auto number = JsonConvert::ToFloat(value);
    if (!number) {
        JsonConvert::LogCannotConvert(path, value, "float");
        return existing;
    }
    return *number;
}

nlohmann::json TryFloat::Write(float value) { return JsonConvert::FormatFloat(value); }

}  // namespace campfire
