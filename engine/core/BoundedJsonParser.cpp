#include "engine/core/BoundedJsonParser.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The deepest nesting of arrays and objects in the text, counted outside strings (and comments
// where they are allowed); stops counting once past the limit. A parse callback would do the
// same, but the parser then scans each container's parent once per child it closes: quadratic
// in the length of an array.
int Depth(std::string_view text, bool comments) {
    int depth = 0;
    int deepest = 0;
    for (std::size_t i = 0; i < text.size() && deepest <= BoundedJsonParser::kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
            const bool line = text[i + 1] == '/';
            i = text.find(line ? "\n" : "*/", i + 2);
            if (i == std::string_view::npos) break;
            if (!line) ++i;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

template <class Json>
bool ParseLimited(std::string_view text, Json& out, std::string& error, bool ignoreComments) {
    // Refused before any value is built.
    if (Depth(text, ignoreComments) > BoundedJsonParser::kMaxDepth) {
        error = "the document is nested deeper than " + std::to_string(BoundedJsonParser::kMaxDepth) + " levels";
        out = nullptr;
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, ignoreComments);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    out = nullptr;
    return false;
}

}  // namespace

bool BoundedJsonParser::Parse(std::string_view text, nlohmann::json& out, std::string& error, bool ignoreComments) {
    return ParseLimited(text, out, error, ignoreComments);
}

bool BoundedJsonParser::Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                              bool ignoreComments) {
    return ParseLimited(text, out, error, ignoreComments);
}

}  // namespace engine
