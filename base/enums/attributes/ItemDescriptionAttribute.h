#pragma once

#include <string_view>

namespace campfire {

// Description text of an enumeration member.
struct ItemDescriptionAttribute {
    std::string_view Text;
};

}  // namespace campfire
