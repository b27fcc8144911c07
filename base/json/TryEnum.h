#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/enums/EnumInfo.h"
#include "base/json/JsonConvert.h"

namespace campfire {

// Lenient enumeration field: a text naming a member (exact case, blanks around it allowed;
// "A, B" ORs the members together) or holding a decimal number (any value that fits T, named
// or not). Everything else, JSON numbers included, keeps `existing`. Never logs.
template <ReflectedEnum T>
class TryEnum {
public:
    using ValueType = T;

    TryEnum() = delete;

    static T Read(const nlohmann::json& value, T existing, std::string_view /*path*/ = {}) {
        using U = std::underlying_type_t<T>;
        const auto parsed = JsonConvert::ParseEnum(value, EnumInfo<T>::Entries(), Min<U>(), Max<U>());
        return parsed ? static_cast<T>(static_cast<U>(*parsed)) : existing;
    }

    // The member name, or the number for a value without one.
    static std::string Text(T value) {
        return JsonConvert::EnumText(static_cast<std::int64_t>(value), EnumInfo<T>::Entries());
    }

    template <class Target>
    static constexpr bool CanConvert() {
        return std::is_same_v<std::remove_cv_t<Target>, T>;
    }

    // Json is only a parameter so this compiles where just the forward declaration is seen.
    template <class Json = nlohmann::json>
    static Json Write(T value) {
        return Json(Text(value));
    }

private:
    template <class U>
    static constexpr std::int64_t Min() {
        return static_cast<std::int64_t>(std::numeric_limits<U>::min());
    }
    template <class U>
    static constexpr std::int64_t Max() {
        if constexpr (sizeof(U) >= sizeof(std::int64_t) && std::is_unsigned_v<U>)
            return std::numeric_limits<std::int64_t>::max();
        else
            return static_cast<std::int64_t>(std::numeric_limits<U>::max());
    }
};

}  // namespace campfire
