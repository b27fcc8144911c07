#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/json/ConverterTargets.h"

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
    // True for a list or an array of float.
    template <class Target>
    static constexpr bool CanConvert() {
        return IsListOf<std::remove_cv_t<Target>, float>::value;
    }
};

}  // namespace campfire
