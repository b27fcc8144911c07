#pragma once

#include <string>

namespace campfire {

// Shows a field under another name in the editor's inspector. Data for the editor tooling only: the game never reads it.
struct CustomNameAttribute {
    std::string Name;
};

}  // namespace campfire
