#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace campfire {

// Lenient float list: one text "0.5; 0.25" split on ";", a JSON array of numbers, or a single
// number. Pieces that are not numbers are skipped; anything else keeps `existing`. Never logs.
class TryFloatArray {
public:
    using ValueType = std::vector<float>;

    TryFloatArray() = delete;

    static ValueType Read(const nlohmann::json& value, const ValueType& existing, std::string_view path = {});
    // One JSON text, the elements joined by "; ".
    static nlohmann::json Write(const ValueType& value);
};

}  // namespace campfire
