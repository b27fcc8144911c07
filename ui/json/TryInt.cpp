#include "ui/json/TryInt.h"

#include <string>

#include <nlohmann/json.hpp>

#include "ui/json/JsonConvert.h"

namespace campfire {

std::int32_t TryInt::Read(const nlohmann::json& value, std::int32_t existing, std::string_view path) {
    if (JsonConvert::IsNoValue(value)) return existing;
    const auto number = JsonConvert::ToInt64(value);
    if (!number) {
        JsonConvert::LogCannotConvert(path, value, "int32");
        return existing;
    }
    // Documents may hold values past 32 bits; the field keeps the low bits, as it always has.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*number));
}

nlohmann::json TryInt::Write(std::int32_t value) { return std::to_string(value); }

}  // namespace campfire
