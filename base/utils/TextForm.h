#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/enums/EnumInfo.h"

namespace campfire {

// The text form of a value for log lines: texts as they are, enumeration members by name,
// numbers in their shortest exact form ("0.5", "12"), other types through operator<<.
class TextForm {
public:
    TextForm() = delete;

    template <class T>
    static std::string Of(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (ReflectedEnum<T>) {
            const std::string_view name = EnumInfo<T>::NameOf(value);
            if (!name.empty()) return std::string(name);
            return std::to_string(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            std::array<char, 64> buffer{};
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
            return std::string(buffer.data(), result.ptr);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

}  // namespace campfire
