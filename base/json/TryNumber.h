#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

namespace campfire {

// The lenient number field, one class for the four number types of the documents (TryInt,
// TryLong, TryFloat, TryDouble name them):
// - integers: integers, reals (rounded half to even), integer texts and booleans, converted
//   through 64 bits; a 32-bit field keeps the low 32 of them;
// - reals: numbers, decimal texts ("." point, optional exponent) and booleans.
template <class T>
class TryNumber {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double>);

public:
    using ValueType = T;

    TryNumber() = delete;

    // Null and the empty text keep `existing`; a value that cannot become a T keeps it and
    // logs the conversion error naming `path`.
    static T Read(const nlohmann::json& value, T existing, std::string_view path = {});
    // The number as JSON text ("12", "0.1").
    static nlohmann::json Write(T value);
    // True exactly for the field type this converter serves.
    template <class Target>
    static constexpr bool CanConvert() {
        return std::is_same_v<std::remove_cv_t<Target>, T>;
    }
};

extern template class TryNumber<std::int32_t>;
extern template class TryNumber<std::int64_t>;
extern template class TryNumber<float>;
extern template class TryNumber<double>;

}  // namespace campfire
