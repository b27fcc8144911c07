#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace campfire {

// The one rule for stored counts (currencies, resources): a finite number, never below zero.
class UsableCount {
public:
    UsableCount() = delete;

    static bool Is(double count) { return std::isfinite(count) && count >= 0; }

    // Is(count), else a warning "<log> refused to <operation> <count> <what>; <rule>".
    static bool Check(std::string_view log, std::string_view operation, double count, std::string_view what,
                      std::string_view rule) {
        if (Is(count)) return true;
        engine::log::Warning(std::string(log) + " refused to " + std::string(operation) + " " + std::to_string(count) + " " +
                             std::string(what) + "; " + std::string(rule));
        return false;
    }
};

}  // namespace campfire
