#pragma once

#include <string_view>

namespace campfire {

// Display name of an enumeration member.
struct ItemNameAttribute {
    std::string_view Text;
};

}  // namespace campfire
