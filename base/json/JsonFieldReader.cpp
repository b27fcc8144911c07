/*
 * Copies values out of one JSON object into typed fields, and keeps the old field value when a key
 * is missing, null or of the wrong type. A read looks the key up with Find, passes the found value
 * to a small strict converter and stores the result only if that converter accepts it; otherwise
 * one log line names the full path. The converters report failure through an empty optional, so
 * the decision to log or assign sits with the shared readers. Nested objects and array elements
 * get a reader of their own with a longer path, handed to a visitor.
 */
#include "base/json/JsonFieldReader.h"

#include <array>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/json/JsonConvert.h"

namespace campfire {
namespace {

// Accepts JSON numbers only, so the text "5" and the boolean true give nothing here. The range is
// left to JsonConvert, which returns nothing for a number outside 64 bits.
std::optional<std::int64_t> IntegerOf(const nlohmann::json& value) {
    if (value.is_number_integer() || value.is_number_unsigned()) return JsonConvert::ToInt64(value);
    // 2.0 is an integer written as a real; 2.5 is not.
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // NaN also ends here, because it never compares equal to itself. An infinity passes this
        // test and is refused by RoundToInt64.
        if (std::floor(real) != real) return std::nullopt;
        return JsonConvert::RoundToInt64(real);
    }
    return std::nullopt;
}

std::optional<std::int32_t> Int32Of(const nlohmann::json& value) {
    const auto number = IntegerOf(value);
    // The range is tested before the cast, since narrowing would wrap silently: 3000000000 would
    // turn into -1294967296.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

std::optional<double> DoubleOf(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return JsonConvert::ToDouble(value);
}

std::optional<float> FloatOf(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return JsonConvert::ToFloat(value);
}

// An empty text is a value like any other here and replaces the field.
std::optional<std::string> StringOf(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<bool> BoolOf(const nlohmann::json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<float> ChannelOf(const nlohmann::json& value) { return FloatOf(value); }

// The two notations treat alpha differently. An array of three sets alpha to 1 whatever `current`
// holds, while an object without "a" keeps the alpha of `current`.
std::optional<engine::Color> ColorOf(const nlohmann::json& value, const engine::Color& current) {
    if (value.is_array()) {
        if (value.size() < 3 || value.size() > 4) return std::nullopt;
        // Only the fourth entry can survive the loop, because the size check guarantees that the
        // first three are overwritten.
        std::array<float, 4> channels{current.r, current.g, current.b, 1.f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto channel = ChannelOf(value[i]);
            if (!channel) return std::nullopt;
            channels[i] = *channel;
        }
        return engine::Color(channels[0], channels[1], channels[2], channels[3]);
    }
    if (value.is_object()) {
        // Works on a copy, so a bad channel rejects the whole color instead of leaving it half
        // changed. With `current` at (1, 1, 1, 1), {"g": 0.5} gives (1, 0.5, 1, 1).
        engine::Color color = current;
        const std::pair<const char*, float*> channels[] = {{"r", &color.r}, {"g", &color.g}, {"b", &color.b},
                                                          {"a", &color.a}};
        for (const auto& [name, target] : channels) {
            const auto it = value.find(name);
            // Null counts as a missing channel in an object. Inside an array it is no number and
            // makes the conversion fail.
            if (it == value.end() || it->is_null()) continue;
            const auto channel = ChannelOf(*it);
            if (!channel) return std::nullopt;
            *target = *channel;
        }
        return color;
    }
    return std::nullopt;
}

}  // namespace

// Keeps a reference to `object` and does not copy it, so making a reader for each nested value is
// cheap.
JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string path)
    : _value(object), _path(std::move(path)) {}

// The result points into the document and is not owned by the caller. Null means "nothing to
// read": the readers return on it without logging, which is why an explicit JSON null is folded
// into the missing case here.
const nlohmann::json* JsonFieldReader::Find(std::string_view key) const {
    if (!_value.is_object()) return nullptr;
    const auto it = _value.find(std::string(key));
    if (it == _value.end() || it->is_null()) return nullptr;
    return &*it;
}

// Differs from Find for an explicit null: the key counts as present here, although a read would
// leave its field alone.
bool JsonFieldReader::Has(std::string_view key) const {
    return _value.is_object() && _value.contains(std::string(key));
}

// Below "Items[2]" the key "Price" gives "Items[2].Price"; at an unnamed root it gives just
// "Price".
std::string JsonFieldReader::FieldPath(std::string_view key) const {
    if (_path.empty()) return std::string(key);
    std::string path = _path;
    path += '.';
    path.append(key);
    return path;
}

bool JsonFieldReader::IsObject() const { return _value.is_object(); }

void JsonFieldReader::LogSelf(std::string_view target) const { JsonConvert::LogCannotConvert(_path, _value, target); }

namespace {

// Shared body of the plain reads: take the value when `convert` accepts it, else log.
template <class T, class Convert>
void ReadPlain(const nlohmann::json* value, const std::string& path, T& field, std::string_view target,
               Convert&& convert) {
    if (!value) return;
    if (auto converted = convert(*value)) {
        field = std::move(*converted);
        return;
    }
    JsonConvert::LogCannotConvert(path, *value, target);
}

// A list of plain values: all elements must convert, else the field is kept.
template <class T, class Convert>
void ReadPlainList(const nlohmann::json* value, const std::string& path, std::vector<T>& field,
                   std::string_view target, Convert&& convert) {
    if (!value) return;
    if (!value->is_array()) {
        JsonConvert::LogCannotConvert(path, *value, target);
        return;
    }
    // Elements are gathered apart from `field`, so a failure halfway leaves the old list whole.
    // For an int32 list, [1, 2, "x"] changes nothing and logs the path with "[2]" appended. An
    // empty array does convert and empties the field.
    std::vector<T> values;
    values.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        auto converted = convert((*value)[i]);
        if (!converted) {
            JsonConvert::LogCannotConvert(path + "[" + std::to_string(i) + "]", (*value)[i], target);
            return;
        }
        values.push_back(std::move(*converted));
    }
    field = std::move(values);
}

}  // namespace

void JsonFieldReader::Read(std::string_view key, bool& field) const {
    ReadPlain(Find(key), FieldPath(key), field, "bool", BoolOf);
}

void JsonFieldReader::Read(std::string_view key, std::int32_t& field) const {
    ReadPlain(Find(key), FieldPath(key), field, "int32", Int32Of);
}

void JsonFieldReader::Read(std::string_view key, std::int64_t& field) const {
    ReadPlain(Find(key), FieldPath(key), field, "int64", IntegerOf);
}

void JsonFieldReader::Read(std::string_view key, float& field) const {
    ReadPlain(Find(key), FieldPath(key), field, "float", FloatOf);
}

void JsonFieldReader::Read(std::string_view key, double& field) const {
    ReadPlain(Find(key), FieldPath(key), field, "double", DoubleOf);
}

void JsonFieldReader::Read(std::string_view key, std::string& field) const {
    ReadPlain(Find(key), FieldPath(key), field, "string", StringOf);
}

void JsonFieldReader::Read(std::string_view key, engine::Color& field) const {
    // The old color goes into the conversion because the object notation may name only some of the
    // channels.
    const engine::Color current = field;
    ReadPlain(Find(key), FieldPath(key), field, "color",
              [&](const nlohmann::json& value) { return ColorOf(value, current); });
}

void JsonFieldReader::Read(std::string_view key, std::vector<std::int32_t>& field) const {
    ReadPlainList(Find(key), FieldPath(key), field, "int32", Int32Of);
}

void JsonFieldReader::Read(std::string_view key, std::vector<std::int64_t>& field) const {
    ReadPlainList(Find(key), FieldPath(key), field, "int64", IntegerOf);
}

void JsonFieldReader::Read(std::string_view key, std::vector<float>& field) const {
    ReadPlainList(Find(key), FieldPath(key), field, "float", FloatOf);
}

void JsonFieldReader::Read(std::string_view key, std::vector<double>& field) const {
    ReadPlainList(Find(key), FieldPath(key), field, "double", DoubleOf);
}

void JsonFieldReader::Read(std::string_view key, std::vector<std::string>& field) const {
    ReadPlainList(Find(key), FieldPath(key), field, "string", StringOf);
}

// `raw` is written only on success. The caller casts it to the enumeration's underlying type, so
// `min` and `max` must be that type's limits for the cast to keep the value.
bool JsonFieldReader::ReadEnumValue(std::string_view key, std::int64_t& raw, std::span<const EnumEntry> members,
                                    std::string_view typeName, std::int64_t min, std::int64_t max) const {
    const nlohmann::json* value = nullptr;
    std::string path;
    if (key.empty()) {
        // A list element: null is not a member either.
        value = &_value;
        path = _path;
    } else {
        value = Find(key);
        path = FieldPath(key);
    }
    if (!value) return false;
    std::optional<std::int64_t> parsed;
    // Text goes through the name and number parsing. Other values must be whole numbers in range,
    // so 2.0 is taken as 2 and 2.5 is refused, and a number need not match a member.
    if (value->is_string()) {
        parsed = JsonConvert::ParseEnum(*value, members, min, max);
    } else if (const auto number = IntegerOf(*value); number && *number >= min && *number <= max) {
        parsed = number;
    }
    // A null list element arrives here too, since neither branch accepts it, and it is logged like
    // other bad values.
    if (!parsed) {
        JsonConvert::LogCannotConvert(path, *value, typeName);
        return false;
    }
    raw = *parsed;
    return true;
}

// `visit` runs at most once and before this method returns, so a visitor must not keep the reader
// it is given.
void JsonFieldReader::VisitObject(std::string_view key, const std::function<void(JsonFieldReader&)>& visit) const {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (!value->is_object()) {
        JsonConvert::LogCannotConvert(FieldPath(key), *value, "record");
        return;
    }
    JsonFieldReader inner(*value, FieldPath(key));
    visit(inner);
}

bool JsonFieldReader::ReadElements(std::string_view key, std::string_view target,
                                   const std::function<bool(JsonFieldReader&)>& visit) const {
    const nlohmann::json* value = Find(key);
    if (!value) return false;
    const std::string path = FieldPath(key);
    if (!value->is_array()) {
        JsonConvert::LogCannotConvert(path, *value, target);
        return false;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        JsonFieldReader element((*value)[i], path + "[" + std::to_string(i) + "]");
        // The first refusal ends the walk. Earlier elements have been visited by then, so the
        // caller has to collect them in a temporary and drop it on false.
        if (!visit(element)) return false;
    }
    // An empty array gets here without a visit and counts as success, so the caller's list becomes
    // empty.
    return true;
}

void JsonFieldReader::ForEachRecord(const nlohmann::json& document, std::string_view documentName,
                                    const std::function<void(JsonFieldReader&)>& visit) {
    // There is no earlier field to keep at document level, so a null document is logged as well,
    // unlike a null field.
    if (!document.is_array()) {
        JsonConvert::LogCannotConvert(documentName, document, "record list");
        return;
    }
    for (std::size_t i = 0; i < document.size(); ++i) {
        JsonFieldReader element(document[i], std::string(documentName) + "[" + std::to_string(i) + "]");
        if (!element.IsObject()) {
            element.LogSelf("record");
            // One bad element does not stop the rest. The index in the path is the position in the
            // document, not in the resulting list.
            continue;
        }
        visit(element);
    }
}

}  // namespace campfire
