#pragma once

namespace engine {

// A calendar date in the player's time zone.
struct LocalDate {
    int Year = 1970;
    int Month = 1;  // 1..12
    int Day = 1;    // 1..31

    bool operator==(const LocalDate&) const = default;
};

}  // namespace engine
