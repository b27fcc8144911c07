#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace campfire {

// Lenient 64-bit integer field: integers, reals (rounded half to even), integer texts and
// booleans.
class TryLong {
public:
    using ValueType = std::int64_t;

    TryLong() = delete;

    // Null and the empty text keep `existing`; a value that cannot become a 64-bit integer
    // keeps it and logs the conversion error naming `path`.
    static ValueType Read(const nlohmann::json& value, ValueType existing, std::string_view path = {});
    // The number as JSON text ("12").
    static nlohmann::json Write(ValueType value);
};

}  // namespace campfire
