#pragma once

#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "base/utils/DateTime.h"

namespace campfire {

// Lenient date field: the text day/month/year, optionally followed by "-hours:minutes:seconds"
// (minutes and seconds may be left out), all plain integers without fixed widths. A year
// below 2000 has 2000 added ("24" is 2024). Null and the empty text keep `existing`; any
// other failure keeps it and logs the conversion error.
class TryDate {
public:
    using ValueType = DateTime;

    TryDate() = delete;

    static ValueType Read(const nlohmann::json& value, const ValueType& existing, std::string_view path = {});
    // "5/3/2024-10:30:00", which Read takes back.
    static nlohmann::json Write(const ValueType& value);
    template <class Target>
    static constexpr bool CanConvert() {
        return std::is_same_v<std::remove_cv_t<Target>, ValueType>;
    }
};

}  // namespace campfire
