/*
 * Checks a clock that either follows system time plus an offset or stands frozen at a set time,
 * and the local dates derived from it. Running readings cannot be compared exactly, so they are
 * bracketed between two system readings; frozen ones are compared for equality.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/ScopedTimeZone.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using SystemClock = std::chrono::system_clock;

TEST(ClockTest, RunningClockFollowsSystemTimePlusAdvances) {
    Clock clock;
    clock.Advance(3600.0);
    clock.Advance(std::chrono::minutes(1));
    clock.Advance(-10s);
    const auto before = SystemClock::now();
    const auto now = clock.Now();
    const auto after = SystemClock::now();
    // The three advances add up to 3650 seconds, whether given as a plain number of seconds or as
    // a duration, and a negative one moves the clock back.
    const auto offset = 3600s + 60s - 10s;
    EXPECT_LE(before + offset, now);
    EXPECT_LE(now, after + offset);

    clock.Reset();
    const auto b = SystemClock::now();
    const auto n = clock.Now();
    EXPECT_LE(b, n);
    // The upper bound catches an offset that outlived Reset, since it would put the reading almost
    // an hour ahead.
    EXPECT_LE(n, SystemClock::now());
}

TEST(ClockTest, FrozenClockStandsStillAndAdvancesExactly) {
    Clock clock;
    const SystemClock::time_point epochPlus(std::chrono::seconds(1'700'000'000));
    clock.Freeze(epochPlus);
    EXPECT_TRUE(clock.IsFrozen());
    EXPECT_EQ(clock.Now(), epochPlus);
    EXPECT_EQ(clock.Now(), epochPlus);
    EXPECT_DOUBLE_EQ(clock.NowUnixSeconds(), 1'700'000'000.0);

    clock.Advance(1.5);
    EXPECT_EQ(clock.Now(), epochPlus + 1500ms);
    clock.Advance(std::chrono::hours(8));
    EXPECT_EQ(clock.Now(), epochPlus + 1500ms + 8h);
    EXPECT_DOUBLE_EQ(clock.NowUnixSeconds(), 1'700'000'000.0 + 1.5 + 8 * 3600);
}

TEST(ClockTest, UnfreezeRunsOnFromTheFrozenReading) {
    Clock clock;
    // Ten days ahead of system time, so a clock that fell back to the real time on Unfreeze would
    // miss the lower bound by far.
    const auto frozenAt = SystemClock::now() + 24h * 10;
    clock.Freeze(frozenAt);
    clock.Advance(30s);

    const auto before = SystemClock::now();
    clock.Unfreeze();
    const auto now = clock.Now();
    // Measured from before Unfreeze until after the reading, so it covers at least the time the
    // clock can have run.
    const auto elapsed = SystemClock::now() - before;
    EXPECT_FALSE(clock.IsFrozen());
    EXPECT_LE(frozenAt + 30s, now);
    EXPECT_LE(now, frozenAt + 30s + elapsed);
}

// Local days, in zones either side of UTC, across a month end and a change to summer time.
TEST(ClockTest, LocalDateAndNextMidnightFollowTheZone) {
    struct Case {
        const char* zone;
        double unix;
        LocalDate date;
        double nextMidnight;
    };
    // The first time is 22:13:20 in UTC, 6400 seconds before midnight. In Tokyo it is already
    // 07:13:20 the next day, with 60400 seconds to go.
    const Case cases[] = {
        {"UTC", 1'700'000'000, {2023, 11, 14}, 1'700'006'400},
        {"Asia/Tokyo", 1'700'000'000, {2023, 11, 15}, 1'700'060'400},
        {"Asia/Tokyo", 1'704'033'000, {2023, 12, 31}, 1'704'034'800},
        // 01:00 on the day clocks go forward: the next midnight is 22 hours away.
        {"America/New_York", 1'710'050'400, {2024, 3, 10}, 1'710'129'600},
    };
    for (const auto& c : cases) {
        // The zone stays set to the end of the loop body, so both local queries below run under
        // it.
        campfire_test::ScopedTimeZone zone(c.zone);
        Clock clock;
        clock.Freeze(SystemClock::time_point(std::chrono::seconds(static_cast<long long>(c.unix))));
        EXPECT_EQ(clock.LocalToday(), c.date) << c.zone << " " << c.unix;
        EXPECT_DOUBLE_EQ(clock.NextLocalMidnightUnixSeconds(), c.nextMidnight) << c.zone << " " << c.unix;
    }
}

}  // namespace
}  // namespace engine
