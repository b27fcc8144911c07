#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Parses JSON text that comes from outside (a player's save, a content document) and refuses
// nesting deeper than kMaxDepth before any value below that depth is built: copying or
// destroying a value recurses through its nesting, so a hostile document nested tens of
// thousands deep would overflow the stack long after the parse itself succeeded.
class BoundedJsonParser {
public:
    // Far above any real document; arrays and objects both count.
    static constexpr int kMaxDepth = 256;

    // False (and `out` left null) when the text is not one JSON value or is nested too deep;
    // `error` then says why. Never throws.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error, bool ignoreComments = false);
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                      bool ignoreComments = false);
};

}  // namespace engine
