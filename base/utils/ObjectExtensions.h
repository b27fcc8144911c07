#pragma once

#include <string>
#include <string_view>

namespace campfire {

// Custom names of record types. A type carries one as `static constexpr std::string_view
// kCustomName = "...";` (the configuration service names documents this way).
class ObjectExtensions {
public:
    ObjectExtensions() = delete;

    // The name, followed by the decimal index when it is above 0 ("Maps" + 2 gives "Maps2").
    static std::string exGetCustomName(std::string_view name, int index = 0) {
        std::string result(name);
        if (index > 0) result += std::to_string(index);
        return result;
    }

    // T's kCustomName, or the empty text when T has none.
    template <class T>
    static std::string exGetCustomName(int index = 0) {
        if constexpr (requires { std::string_view(T::kCustomName); })
            return exGetCustomName(std::string_view(T::kCustomName), index);
        else
            return {};
    }
};

}  // namespace campfire
