#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Links a member to a class, named by its type name (a factory elsewhere turns the name
// into an object), or to a value, whose type then becomes the linked type.
struct LinkedTypeAttribute {
    std::string_view Type;
    std::int64_t Value = 0;

    constexpr LinkedTypeAttribute() = default;
    constexpr explicit LinkedTypeAttribute(std::string_view type) : Type(type) {}

    template <ReflectedEnum V>
    constexpr explicit LinkedTypeAttribute(V value)
        : Type(EnumInfo<V>::TypeName()), Value(static_cast<std::int64_t>(value)) {}

    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr T GetValue() const {
        return static_cast<T>(Value);
    }
};

}  // namespace campfire
