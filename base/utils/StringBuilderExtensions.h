#pragma once

#include <string>

namespace campfire {

class StringBuilderExtensions {
public:
    StringBuilderExtensions() = delete;

    // Appends `offset` tab characters; none when it is 0 or less.
    static std::string& exTab(std::string& builder, int offset) {
        if (offset > 0) builder.append(static_cast<std::size_t>(offset), '\t');
        return builder;
    }
};

}  // namespace campfire
