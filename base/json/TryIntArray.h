#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/json/ConverterTargets.h"

namespace campfire {

// Lenient integer list: one text "5;10;20" (or "5,10,20" when it holds no ";"), a JSON array
// of numbers, or a single number. Pieces that are not integers are skipped; anything else
// keeps `existing`. Never logs.
class TryIntArray {
public:
    using ValueType = std::vector<std::int32_t>;

    TryIntArray() = delete;

    static ValueType Read(const nlohmann::json& value, const ValueType& existing, std::string_view path = {});
    // One JSON text, the elements joined by ", ".
    static nlohmann::json Write(const ValueType& value);
    // True for a list or an array of int32_t.
    template <class Target>
    static constexpr bool CanConvert() {
        return IsListOf<std::remove_cv_t<Target>, std::int32_t>::value;
    }
};

}  // namespace campfire
