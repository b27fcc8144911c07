#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "base/enums/EnumInfo.h"

namespace campfire {

class JsonFieldReader;

// A record that lists its fields once:
//
//     struct ResourceJson {
//         eResourceItem Type = eResourceItem::Undefined;
//         double Price = 0;
//         std::vector<float> Weights;
//         void ReadFields(JsonFieldReader& r) {
//             r.ReadWith<TryEnum<eResourceItem>>("Type", Type);
//             r.Read("Price", Price);
//             r.ReadWith<TryFloatArray>("Weights", Weights);
//         }
//     };
template <class R>
concept JsonRecord = requires(R& record, JsonFieldReader& reader) { record.ReadFields(reader); };

// Reads the fields of one JSON object into a record without ever throwing. A missing key or
// null leaves the field alone. `Read` takes values of the field's own JSON type (a number for
// a number, a text for a text, an array for a list, an object for a record); anything else
// leaves the field alone and logs the conversion error. `ReadWith<Converter>` hands the
// value to one of the lenient converters (TryInt, TryFloatArray, TryEnum<T>, ...).
class JsonFieldReader {
public:
    // `object` must outlive the reader. A value that is not an object reads as empty.
    explicit JsonFieldReader(const nlohmann::json& object, std::string path = {});

    const std::string& Path() const { return _path; }
    bool Has(std::string_view key) const;

    void Read(std::string_view key, bool& field) const;
    void Read(std::string_view key, std::int32_t& field) const;
    void Read(std::string_view key, std::int64_t& field) const;
    void Read(std::string_view key, float& field) const;
    void Read(std::string_view key, double& field) const;
    void Read(std::string_view key, std::string& field) const;
    // {"r":1,"g":0.5,"b":0,"a":1} (missing channels keep theirs) or [r, g, b] / [r, g, b, a].
    void Read(std::string_view key, engine::Color& field) const;
    void Read(std::string_view key, std::vector<std::int32_t>& field) const;
    void Read(std::string_view key, std::vector<std::int64_t>& field) const;
    void Read(std::string_view key, std::vector<float>& field) const;
    void Read(std::string_view key, std::vector<double>& field) const;
    void Read(std::string_view key, std::vector<std::string>& field) const;

    // A JSON integer within T's range, or a text as TryEnum reads it.
    template <ReflectedEnum E>
    void Read(std::string_view key, E& field) const {
        std::int64_t raw = static_cast<std::int64_t>(field);
        if (ReadEnumValue(key, raw, EnumInfo<E>::Entries(), EnumInfo<E>::TypeName(), MinOf<E>(), MaxOf<E>()))
            field = static_cast<E>(static_cast<std::underlying_type_t<E>>(raw));
    }

    template <ReflectedEnum E>
    void Read(std::string_view key, std::vector<E>& field) const {
        std::vector<E> values;
        const bool ok = ReadElements(key, EnumInfo<E>::TypeName(), [&](const JsonFieldReader& element) {
            std::int64_t raw = 0;
            if (!element.ReadEnumValue({}, raw, EnumInfo<E>::Entries(), EnumInfo<E>::TypeName(), MinOf<E>(),
                                       MaxOf<E>()))
                return false;
            values.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(raw)));
            return true;
        });
        if (ok) field = std::move(values);
    }

    // A nested record, read into a fresh one.
    template <JsonRecord R>
    void Read(std::string_view key, R& field) const {
        VisitObject(key, [&](JsonFieldReader& inner) {
            R record{};
            record.ReadFields(inner);
            field = std::move(record);
        });
    }

    // A list of records; elements that are not objects are skipped with a log line.
    template <JsonRecord R>
    void Read(std::string_view key, std::vector<R>& field) const {
        std::vector<R> records;
        const bool ok = ReadElements(key, "record", [&](JsonFieldReader& element) {
            if (!element.IsObject()) {
                element.LogSelf("record");
                return true;
            }
            R record{};
            record.ReadFields(element);
            records.push_back(std::move(record));
            return true;
        });
        if (ok) field = std::move(records);
    }

    template <class Converter, class T>
    void ReadWith(std::string_view key, T& field) const {
        static_assert(Converter::template CanConvert<T>(), "this converter does not read fields of this type");
        if (const nlohmann::json* value = Find(key)) field = Converter::Read(*value, field, FieldPath(key));
    }

    // One record from one object.
    template <JsonRecord R>
    static R ReadRecord(const nlohmann::json& object, std::string path = {}) {
        R record{};
        JsonFieldReader reader(object, std::move(path));
        record.ReadFields(reader);
        return record;
    }

    // A configuration document: a JSON array of records. Anything else gives an empty list
    // and a log line; elements that are not objects are skipped with a log line.
    template <JsonRecord R>
    static std::vector<R> ReadRecordList(const nlohmann::json& document, std::string_view documentName) {
        std::vector<R> records;
        ForEachRecord(document, documentName, [&](JsonFieldReader& element) {
            R record{};
            record.ReadFields(element);
            records.push_back(std::move(record));
        });
        return records;
    }

private:
    const nlohmann::json* Find(std::string_view key) const;
    std::string FieldPath(std::string_view key) const;
    bool IsObject() const;
    void LogSelf(std::string_view target) const;

    // An empty key means the reader's own value (used for list elements).
    bool ReadEnumValue(std::string_view key, std::int64_t& raw, std::span<const EnumEntry> members,
                       std::string_view typeName, std::int64_t min, std::int64_t max) const;
    void VisitObject(std::string_view key, const std::function<void(JsonFieldReader&)>& visit) const;
    // Runs `visit` on a reader over each element of the array at `key`. False, so that the
    // caller keeps its field, when the key is missing or null, when the value is no array
    // (logged as a failed conversion to `target`), or when `visit` refuses an element (the
    // visitor logs that).
    bool ReadElements(std::string_view key, std::string_view target,
                      const std::function<bool(JsonFieldReader&)>& visit) const;
    static void ForEachRecord(const nlohmann::json& document, std::string_view documentName,
                              const std::function<void(JsonFieldReader&)>& visit);

    template <class E>
    static constexpr std::int64_t MinOf() {
        return static_cast<std::int64_t>(std::numeric_limits<std::underlying_type_t<E>>::min());
    }
    template <class E>
    static constexpr std::int64_t MaxOf() {
        using U = std::underlying_type_t<E>;
        if constexpr (sizeof(U) >= sizeof(std::int64_t) && std::is_unsigned_v<U>)
            return std::numeric_limits<std::int64_t>::max();
        else
            return static_cast<std::int64_t>(std::numeric_limits<U>::max());
    }

    const nlohmann::json& _value;
    std::string _path;
};

}  // namespace campfire
