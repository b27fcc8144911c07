#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace campfire {

// The shared reading and writing of the number-list converters. Included only by their
// sources (it needs the whole JSON header).
class JsonListConvert {
public:
    // A text is split on `separator` (unparsable pieces skipped); an array keeps the elements
    // that read; a single value that reads becomes a one-element list; anything else keeps
    // `existing`.
    template <class T, class ParseText, class ParseValue>
    static std::vector<T> Read(const nlohmann::json& value, const std::vector<T>& existing, char separator,
                               ParseText parseText, ParseValue parseValue) {
        if (value.is_string()) {
            std::string_view rest = value.get_ref<const std::string&>();
            std::vector<T> result;
            while (true) {
                const std::size_t cut = rest.find(separator);
                if (const std::optional<T> number = parseText(rest.substr(0, cut))) result.push_back(*number);
                if (cut == std::string_view::npos) break;
                rest.remove_prefix(cut + 1);
            }
            return result;
        }
        if (value.is_array()) {
            std::vector<T> result;
            for (const auto& element : value)
                if (const std::optional<T> number = parseValue(element)) result.push_back(*number);
            return result;
        }
        if (const std::optional<T> number = parseValue(value)) return std::vector<T>{*number};
        return existing;
    }

    // The elements' texts joined by `joiner`, as one JSON text.
    template <class T, class Format>
    static nlohmann::json Write(const std::vector<T>& value, std::string_view joiner, Format format) {
        std::string text;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) text += joiner;
            text += format(value[i]);
        }
        return text;
    }
};

}  // namespace campfire
