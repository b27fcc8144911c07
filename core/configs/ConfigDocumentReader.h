#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// Turns the text of a configuration document into typed records, leniently.
//
// A configuration record is a plain struct that names its document and lists its fields once:
//
//     struct ResourcesJson {
//         static constexpr std::string_view kCustomName = "Resources";
//         eResourceItem Type = eResourceItem::Undefined;
//         double Price = 0;
//         std::vector<float> Weights;
//         void ReadFields(JsonFieldReader& r) {
//             r.Read("Type", Type);
//             r.Read("Price", Price);
//             r.ReadWith<TryFloatArray>("Weights", Weights);
//         }
//     };
//
// std::vector<R> reads a document that is one JSON array of R objects (elements that are not
// objects are skipped with a log line); R alone reads a document that is one JSON object.
// Wrong-typed or missing fields keep the values the record was constructed with.
template <class T>
struct IsConfigRecordList : std::false_type {};
template <JsonRecord R>
struct IsConfigRecordList<std::vector<R>> : std::true_type {};

template <class T>
concept ConfigDocument = IsConfigRecordList<T>::value || JsonRecord<T>;

class ConfigDocumentReader {
public:
    ConfigDocumentReader() = delete;

    // The parsed object, or null with `error` set when the text is no JSON or the document has
    // the wrong shape (no array for a list, no object for a single record).
    template <ConfigDocument T>
    static std::shared_ptr<const T> Read(std::string_view text, std::string_view documentName, std::string& error) {
        auto result = std::make_shared<T>();
        if constexpr (IsConfigRecordList<T>::value) {
            using R = typename T::value_type;
            error = ReadShaped(text, Shape::Array, [&](const nlohmann::json& document) {
                *result = JsonFieldReader::ReadRecordList<R>(document, documentName);
            });
        } else {
            error = ReadShaped(text, Shape::Object, [&](const nlohmann::json& document) {
                *result = JsonFieldReader::ReadRecord<T>(document, std::string(documentName));
            });
        }
        if (!error.empty()) return nullptr;
        return result;
    }

    // Checks a document whose record class is not known yet: the reason it is unusable (not JSON,
    // or not an array of records), empty when it would read.
    static std::string Validate(std::string_view text);

private:
    enum class Shape { Any, Array, Object };

    // Parses `text`; when it is JSON of the wanted shape, hands the document to `read` and
    // returns "", else returns what is wrong with it.
    static std::string ReadShaped(std::string_view text, Shape shape,
                                  const std::function<void(const nlohmann::json&)>& read);
};

}  // namespace campfire
