/*
 * Checks calendar fields, converts them to a time point and prints them. Make does the checking;
 * the other two methods use the fields as they stand.
 */
#include "base/utils/DateTime.h"

#include <cstdio>

namespace campfire {

std::optional<DateTime> DateTime::Make(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                                       std::int32_t minute, std::int32_t second) {
    // Tested before the casts to unsigned below, where a negative month or day would wrap.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Covers month lengths and leap years: 29 February passes in 2024 but not in 2023.
    if (!date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return DateTime{year, month, day, hour, minute, second};
}

// Counts from the start of 1970, so 2 January 1970 01:00:00 gives 90000 seconds.
std::chrono::sys_seconds DateTime::ToSysSeconds() const {
    const std::chrono::year_month_day date{std::chrono::year{Year}, std::chrono::month{static_cast<unsigned>(Month)},
                                           std::chrono::day{static_cast<unsigned>(Day)}};
    return std::chrono::sys_days{date} + std::chrono::hours{Hour} + std::chrono::minutes{Minute} +
           std::chrono::seconds{Second};
}

std::string DateTime::ToString() const {
    char buffer[48];
    // Only minutes and seconds are padded, as in "5/3/2024-7:05:09".
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d-%d:%02d:%02d", Day, Month, Year, Hour, Minute, Second);
    return buffer;
}

}  // namespace campfire
