/*
 * Turns a delimited text, a JSON array or a lone number into a list of floats, and joins a list
 * back into one text. Text pieces go straight to the float parser, while array elements and lone
 * values pass a type check first.
 */
#include "ui/json/TryFloatArray.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/json/JsonConvert.h"

namespace campfire {
namespace {

std::optional<float> FloatOf(const nlohmann::json& value) {
    // Booleans stop here, because ToFloat would be free to turn them into numbers.
    if (value.is_string() || value.is_number()) return JsonConvert::ToFloat(value);
    return std::nullopt;
}

}  // namespace

TryFloatArray::ValueType TryFloatArray::Read(const nlohmann::json& value, const ValueType& existing,
                                             std::string_view) {
    if (value.is_string()) {
        std::string_view rest = value.get_ref<const std::string&>();
        ValueType result;
        while (true) {
            const std::size_t cut = rest.find(';');
            // Dropped pieces leave no gap: "0.5;x;0.25" gives two elements, with 0.25 at index 1.
            // For the last piece cut is npos, so substr takes the whole rest.
            if (const auto number = JsonConvert::ParseFloat(rest.substr(0, cut))) result.push_back(*number);
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
        // A text without a single number yields an empty list, not the existing one.
        return result;
    }
    if (value.is_array()) {
        ValueType result;
        for (const auto& element : value)
            if (const auto number = FloatOf(element)) result.push_back(*number);
        return result;
    }
    if (const auto number = FloatOf(value)) return ValueType{*number};
    return existing;
}

nlohmann::json TryFloatArray::Write(const ValueType& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += "; ";
        text += JsonConvert::FormatFloat(value[i]);
    }
    return text;
}

}  // namespace campfire
