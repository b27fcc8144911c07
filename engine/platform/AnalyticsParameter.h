#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// One named, typed parameter of an analytics event. A text may be null (an id not known yet).
struct AnalyticsParameter {
    enum class Kind { Text, Integer, Double };

    std::string key;
    Kind kind = Kind::Text;
    std::optional<std::string> text;
    std::int64_t integer = 0;
    double real = 0;

    static AnalyticsParameter Text(std::string key, std::optional<std::string> value) {
        return {std::move(key), Kind::Text, std::move(value), 0, 0};
    }
    static AnalyticsParameter Integer(std::string key, std::int64_t value) { return {std::move(key), Kind::Integer, {}, value, 0}; }
    static AnalyticsParameter Double(std::string key, double value) { return {std::move(key), Kind::Double, {}, 0, value}; }
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace engine::platform
