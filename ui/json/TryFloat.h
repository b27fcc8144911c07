#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace campfire {

// Lenient float field: numbers, decimal texts ("." point, optional exponent) and booleans.
class TryFloat {
public:
    using ValueType = float;

    TryFloat() = delete;

    // Null and the empty text keep `existing`; a value that cannot become a float
    // keeps it and logs the conversion error naming `path`.
    static ValueType Read(const nlohmann::json& value, ValueType existing, std::string_view path = {});
    // The number as JSON text ("12").
    static nlohmann::json Write(ValueType value);
};

}  // namespace campfire
