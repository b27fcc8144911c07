/*
 * Parses a document and passes it on only when its top-level shape fits. Read() and Validate()
 * share this path, and both take an empty string as success.
 */
#include "core/configs/ConfigDocumentReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJsonParser.h"

namespace campfire {

// With no callback only the parse and the array check run; the elements are not inspected.
std::string ConfigDocumentReader::Validate(std::string_view text) { return ReadShaped(text, Shape::Array, {}); }

std::string ConfigDocumentReader::ReadShaped(std::string_view text, Shape shape,
                                             const std::function<void(const nlohmann::json&)>& read) {
    nlohmann::json document;
    std::string error;
    if (!engine::BoundedJsonParser::Parse(text, document, error)) return error;
    if (shape == Shape::Array && !document.is_array())
        return std::string("the document is a JSON ") + document.type_name() + ", not an array of records";
    if (shape == Shape::Object && !document.is_object())
        return std::string("the document is a JSON ") + document.type_name() + ", not an object";
    // `document` dies with this call, so the callback must copy out whatever it keeps.
    if (read) read(document);
    return {};
}

}  // namespace campfire
