/*
 * Rewrites text byte by byte into a new string; only ASCII letters change case.
 */
#include "base/utils/StringExtensions.h"

#include <algorithm>

namespace campfire {

std::string StringExtensions::ReplaceCommaToDot(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), ',', '.');
    return result;
}

std::string StringExtensions::exToParamNetworkStatus(std::string_view input) {
    std::string result;
    // Each byte yields at most two, so the result never has to grow.
    result.reserve(input.size() * 2);
    bool hasBlank = false;
    for (char c : input) {
        if (c >= 'A' && c <= 'Z') {
            result.push_back('_');
            result.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') hasBlank = true;
            result.push_back(c);
        }
    }
    // "Offline_" gives "_offline" and "__" gives an empty text, while "A b_" keeps its end as "_a
    // b_".
    if (!hasBlank) {
        while (!result.empty() && result.back() == '_') result.pop_back();
    }
    return result;
}

}  // namespace campfire
