#pragma once

#include <string>
#include <string_view>

namespace campfire {

class StringExtensions {
public:
    StringExtensions() = delete;

    // "1,99" gives "1.99" (prices formatted with a decimal comma).
    static std::string ReplaceCommaToDot(std::string_view text);

    // Analytics parameter form of a status name: each upper-case letter becomes "_" and its
    // lower case ("NoInternet" gives "_no_internet"); trailing underscores are dropped unless
    // the input holds a blank ("No Internet" gives "_no _internet").
    static std::string exToParamNetworkStatus(std::string_view input);
};

}  // namespace campfire
