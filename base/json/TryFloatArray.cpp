/*
 * Turns float lists into JSON text and back by giving JsonListConvert the separator, a parser for
 * the text pieces and FloatOf for single JSON values.
 */
#include "base/json/TryFloatArray.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/json/JsonConvert.h"
#include "base/json/JsonListConvert.h"

namespace campfire {
namespace {

// The type test comes first because ToFloat also takes booleans, which do not count as list
// numbers.
std::optional<float> FloatOf(const nlohmann::json& value) {
    if (value.is_string() || value.is_number()) return JsonConvert::ToFloat(value);
    return std::nullopt;
}

}  // namespace

TryFloatArray::ValueType TryFloatArray::Read(const nlohmann::json& value, const ValueType& existing,
                                             std::string_view) {
    return JsonListConvert::Read<float>(value, existing, ';', JsonConvert::ParseFloat, FloatOf);
}

nlohmann::json TryFloatArray::Write(const ValueType& value) {
    return JsonListConvert::Write(value, "; ", [](float v) { return JsonConvert::FormatFloat(v); });
}

}  // namespace campfire
