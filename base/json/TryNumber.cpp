/*
 * One template serves the four number types: Read picks the JsonConvert call at compile time, and
 * Write picks the text form.
 */
#include "base/json/TryNumber.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/json/JsonConvert.h"

namespace campfire {

namespace {
template <class T>
constexpr const char* kTargetName = std::is_same_v<T, std::int32_t>   ? "int32"
                                    : std::is_same_v<T, std::int64_t> ? "int64"
                                    : std::is_same_v<T, float>        ? "float"
                                                                      : "double";
}  // namespace

template <class T>
T TryNumber<T>::Read(const nlohmann::json& value, T existing, std::string_view path) {
    // Leaves before any conversion, so a missing value is not logged as an error.
    if (JsonConvert::IsNoValue(value)) return existing;
    std::optional<T> number;
    // For example 4294967301, which is 2^32 + 5, is stored as 5.
    if constexpr (std::is_same_v<T, std::int32_t>) {
        // Documents may hold values past 32 bits; the field keeps the low bits, as it always has.
        if (const auto wide = JsonConvert::ToInt64(value))
            number = static_cast<std::int32_t>(static_cast<std::uint32_t>(*wide));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        number = JsonConvert::ToInt64(value);
    } else if constexpr (std::is_same_v<T, float>) {
        number = JsonConvert::ToFloat(value);
    } else {
        number = JsonConvert::ToDouble(value);
    }
    if (!number) {
        JsonConvert::LogCannotConvert(path, value, kTargetName<T>);
        return existing;
    }
    return *number;
}

template <class T>
nlohmann::json TryNumber<T>::Write(T value) {
    if constexpr (std::is_same_v<T, float>)
        return JsonConvert::FormatFloat(value);
    else if constexpr (std::is_same_v<T, double>)
        return JsonConvert::FormatReal(value);
    else
        return std::to_string(value);
}

// The bodies above are visible only here, so these lines supply the code behind the header's
// extern templates. A further type needs an entry in both places and in the static_assert.
template class TryNumber<std::int32_t>;
template class TryNumber<std::int64_t>;
template class TryNumber<float>;
template class TryNumber<double>;

}  // namespace campfire
