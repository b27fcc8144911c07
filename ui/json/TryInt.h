#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace campfire {

// Lenient 32-bit integer field: integers, reals (rounded half to even), integer texts and
// booleans, converted through 64 bits of which the low 32 are kept.
class TryInt {
public:
    using ValueType = std::int32_t;

    TryInt() = delete;

    // Null and the empty text keep `existing`; a value that cannot become a 32-bit integer
    // keeps it and logs the conversion error naming `path`.
    static ValueType Read(const nlohmann::json& value, ValueType existing, std::string_view path = {});
    // The number as JSON text ("12").
    static nlohmann::json Write(ValueType value);
};

}  // namespace campfire
