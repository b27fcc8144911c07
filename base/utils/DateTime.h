#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace campfire {

// A calendar date and time of day without a time zone, as configuration documents give it.
struct DateTime {
    std::int32_t Year = 2000;
    std::int32_t Month = 1;
    std::int32_t Day = 1;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    std::int32_t Second = 0;

    // Nullopt for an impossible date or time (31 February, 24:00:00, year 0 or past 9999).
    static std::optional<DateTime> Make(std::int32_t year, std::int32_t month, std::int32_t day,
                                        std::int32_t hour = 0, std::int32_t minute = 0, std::int32_t second = 0);

    // The same wall-clock reading taken as UTC, for arithmetic with the system clock.
    std::chrono::sys_seconds ToSysSeconds() const;

    // "5/3/2024-10:30:00": day/month/year-hours:minutes:seconds, the form the documents use.
    std::string ToString() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace campfire
