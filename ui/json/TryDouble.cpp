/*
 * Reads a double from loosely typed JSON, falling back to the field's existing value, and writes
 * it back as formatted text.
 */
#include "ui/json/TryDouble.h"

#include <nlohmann/json.hpp>

#include "ui/json/JsonConvert.h"

namespace campfire {

double TryDouble::Read(const nlohmann::json& value, double existing, std::string_view path) {
    // Checked before converting, so an absent value is not logged as an error.
    if (JsonConvert::IsNoValue(value)) return existing;
    const auto number = JsonConvert::ToDouble(value);
    if (!number) {
        JsonConvert::LogCannotConvert(path, value, "double");
        return existing;
    }
    return *number;
}

nlohmann::json TryDouble::Write(double value) { return JsonConvert::FormatReal(value); }

}  // namespace campfire
