#include "engine/core/BoundedJsonParser.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct TooDeep {};

template <class Json>
bool ParseLimited(std::string_view text, Json& out, std::string& error, bool ignoreComments) {
    // The parser reports each container's depth (the containers around it) before making it.
    const auto limit = [](int depth, typename Json::parse_event_t event, Json&) {
        if (depth >= BoundedJsonParser::kMaxDepth &&
            (event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start))
            throw TooDeep{};
        return true;
    };
    try {
        out = Json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/true, ignoreComments);
        return true;
    } catch (const TooDeep&) {
        error = "the document is nested deeper than " + std::to_string(BoundedJsonParser::kMaxDepth) + " levels";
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
