#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/SaveTreeBuilder.h"

namespace campfire {

// Cuts the entries past `maxEntries` out of every longer array of a save document's text before
// it is parsed: the parser's lexer costs far more a byte than this scan, and the tree builder
// would drop those entries anyway. A tail is cut only when this scan can tell it is well-formed
// JSON the parser would take (plain strings, numbers far from overflow, literals, nesting within
// `maxDepth`); anything else (a comment anywhere, escapes other than the short ones, non-ASCII
// bytes, a fault) leaves the whole text to the parser, which then judges it as before.
class SaveArrayTrim {
public:
    struct Result {
        std::string text;
        std::vector<SaveTreeBuilder::Cut> cuts;
    };

    // Nullopt when no array is longer, or when a tail is left to the parser.
    static std::optional<Result> Trim(std::string_view text, std::size_t maxEntries, int maxDepth);
};

}  // namespace campfire
