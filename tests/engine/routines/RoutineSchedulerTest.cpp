/*
 * Drives a whole engine runtime tick by tick to pin down when routines run, when timed waits wake
 * and when coroutine frames are destroyed. A routine body runs inside Start up to its first wait;
 * a Tick then resumes frame waits in a frame pass, lets components do their LateUpdate, and
 * resumes end-of-frame waits in an end pass. Routines report by writing to vectors, flags and
 * counters they hold by reference, so those must outlive them. Two tests check the scheduler
 * against a slower second opinion: a witness that polls the clock, and a look at every handle. The
 * last test takes the clock alone, without a runtime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "tests/support/LogWatch.h"

namespace {

using engine::Routine;

// gtest builds a new fixture for each test, so the runtime, its clock and the log start afresh and
// no routine carries over from another test.
struct RoutineFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    std::vector<std::string> log;
    // The default step is about a sixtieth of a second, rounded up to whole microseconds: 3 ticks
    // make 50001, just past 0.05 s, and 6 make 100002, just past 0.1 s.
    void Frames(int n, std::int64_t micros = 16667) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
};

// Logs after each kind of wait, so the log's length tells how far the routine has got.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await engine::NextFrame{};
    log.push_back("second");
    co_await engine::EndOfFrame{};
    log.push_back("end of frame");
    co_await engine::WaitSeconds{0.5f};
    log.push_back("after half a second");
}

// The half second is counted from frame 1's end pass, where the wait is set. 29 more ticks give
// 483343 microseconds, still short of 500000; 31 give 516677, which is past it.
TEST_F(RoutineFixture, FirstStepRunsInsideTheCallAndLaterStepsFrameByFrame) {
    auto h = rt.Routines().Start(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "end of frame"}));
    Frames(29);  // 0.483 s
    EXPECT_EQ(log.size(), 3u);
    Frames(2);
    EXPECT_EQ(log.back(), "after half a second");
    EXPECT_FALSE(rt.Routines().IsRunning(h));
}

// 20 ticks are about 0.33 s of real time, well over the 0.1 s both routines ask for, so only the
// stopped game clock can hold the first one back.
TEST_F(RoutineFixture, ScaledWaitsStandStillAtTimeScaleZeroRealtimeWaitsDoNot) {
    rt.Time().SetTimeScale(0.f);
    bool scaled = false, real = false;
    // The closure is a temporary, yet the routine uses its captures frames later: this form of
    // Start is relied on to keep the callable alive as long as the routine.
    rt.Routines().Start([&]() -> Routine {
        co_await engine::WaitSeconds{0.1f};
        scaled = true;
    });
    rt.Routines().Start([&]() -> Routine {
        co_await engine::WaitRealtime{0.1f};
        real = true;
    });
    Frames(20);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

Routine Child(std::vector<std::string>& log) {
    co_await engine::NextFrame{};
    log.push_back("child done");
}
Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent resumed");
}

// One tick is enough for both entries: the parent goes on in the same frame pass in which its
// child ends, not a frame later.
TEST_F(RoutineFixture, AwaitingAChildResumesTheParentWhenTheChildEnds) {
    rt.Routines().Start(Parent(log));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child done", "parent resumed"}));
}

// A routine asleep on a timed wait is passed over without being looked at; it must still wake
// on the very frame (and pass) its time comes. Each case runs beside a witness that waits on
// the clock itself through a predicate, which is never passed over.
struct Step {
    enum Kind { Seconds, Realtime, Frame, EndFrame, InChild } kind;
    float seconds = 0.f;
};
// Waits once for the given time, either with the engine's timed wait or, as the witness, by
// polling the same clock. Both forms start counting from the clock's reading when this body
// begins.
Routine Timed(float seconds, bool real, bool witness, const engine::FrameClock& clock) {
    if (!witness) {
        if (real) co_await engine::WaitRealtime{seconds};
        else co_await engine::WaitSeconds{seconds};
        co_return;
    }
    // Adding 0.5 before the cast rounds to the nearest microsecond. 0.02f is slightly under 0.02,
    // so its product is about 19999.9996: the cast alone would give 19999, with the 0.5 it gives
    // 20000.
    const auto micros = static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6 + 0.5);
    const std::int64_t target = (real ? clock.UnscaledTimeMicros() : clock.TimeMicros()) + micros;
    // The comparison is "at or past", since ticks seldom land on the target: a wait of 50000 is
    // met by the third tick, at 50001.
    engine::WaitUntil until{[&clock, real, target] { return (real ? clock.UnscaledTimeMicros() : clock.TimeMicros()) >= target; }};
    co_await until;
}
// The steps are taken by value so that they live in the coroutine frame; the caller's vector need
// not last until the routine ends. The clock and the log are references and must.
Routine Walk(std::vector<Step> steps, bool witness, const engine::FrameClock& clock, std::vector<std::string>& log) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // This reference stays good across the waits below because the vector sits in this
        // routine's own frame and is not changed.
        const Step& s = steps[i];
        if (s.kind == Step::Frame) co_await engine::NextFrame{};
        else if (s.kind == Step::EndFrame) co_await engine::EndOfFrame{};
        else if (s.kind == Step::InChild) co_await Timed(s.seconds, false, witness, clock);
        else co_await Timed(s.seconds, s.kind == Step::Realtime, witness, clock);
        // The frame number is what the two walks are compared by: waking a single frame late
        // changes the text.
        log.push_back(std::to_string(i) + " at frame " + std::to_string(clock.FrameCount()));
    }
}

// Sleeper and witness run in the same runtime, so they see the same clock and the same scale
// changes. In the stopped case the 0.1 s real wait ends after 6 ticks, then the game-time wait
// makes no progress until the scale returns to 1.
TEST_F(RoutineFixture, ASleepingRoutineWakesOnTheFrameItsTimeComes) {
    using K = Step::Kind;
    const struct {
        std::string what;
        std::vector<Step> steps;
        float scaleAfterThreeFrames;
    } cases[] = {
        {"asleep, awake a frame, asleep again", {{K::Seconds, 0.05f}, {K::Frame}, {K::Seconds, 0.1f}}, 1.f},
        {"asleep at its first step, then an end of frame", {{K::Seconds, 0.02f}, {K::EndFrame}, {K::Seconds, 0.03f}}, 1.f},
        {"a child asleep, the parent asleep after it", {{K::InChild, 0.05f}, {K::Seconds, 0.04f}}, 1.f},
        {"game time slowed during the wait", {{K::Seconds, 0.2f}, {K::Seconds, 0.1f}}, 0.25f},
        {"game time stopped, real time going on", {{K::Realtime, 0.1f}, {K::Seconds, 0.05f}, {K::Realtime, 0.05f}}, 0.f},
        {"waits shorter than a frame", {{K::Seconds, 0.001f}, {K::Seconds, 0.f}, {K::Realtime, 0.016f}}, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime runtime{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
        std::vector<std::string> slept, watched;
        runtime.Routines().Start(Walk(c.steps, false, runtime.Time(), slept));
        runtime.Routines().Start(Walk(c.steps, true, runtime.Time(), watched));
        // 120 ticks are about 2 s. That leaves room for the slowest case, whose later steps can
        // finish only after the scale is restored at tick 60.
        for (int f = 0; f < 120; ++f) {
            // Applied before the fourth tick, so the first three frames, 50001 microseconds, run
            // at full speed and a wait already under way meets the new scale.
            if (f == 3) runtime.Time().SetTimeScale(c.scaleAfterThreeFrames);
            if (f == 60) runtime.Time().SetTimeScale(1.f);  // the stopped clock goes on again
            runtime.Tick(16667);
        }
        // Without this, two walks stuck at the same step would have equal logs and pass.
        EXPECT_EQ(slept.size(), c.steps.size());
        EXPECT_EQ(slept, watched);
    }
}

// An end-of-frame wait resumes in the end pass of the frame it was set in, or of the next one
// when it was set in an end pass; nothing else resumes there. "late N" marks the point between
// frame N's two passes.
enum class Wait { Frame, EndFrame, ChildEndFrame, StartEndFrameWalker };
Routine EndOfFrameChild() { co_await engine::EndOfFrame{}; }
// List and name are copied into the frame, so a walker started from another walker's step does not
// depend on that one's temporaries. The step that starts a walker awaits nothing, so its own log
// line follows in the same pass.
Routine Waits(std::vector<Wait> waits, engine::Runtime& rt, std::vector<std::string>& log, std::string name) {
    for (std::size_t i = 0; i < waits.size(); ++i) {
        if (waits[i] == Wait::Frame) co_await engine::NextFrame{};
        else if (waits[i] == Wait::EndFrame) co_await engine::EndOfFrame{};
        else if (waits[i] == Wait::ChildEndFrame) co_await EndOfFrameChild();
        else rt.Routines().Start(Waits({Wait::EndFrame}, rt, log, "started in the end pass"));
        log.push_back(name + " " + std::to_string(i) + " at " + std::to_string(rt.Time().FrameCount()));
    }
}

TEST_F(RoutineFixture, AnEndOfFrameWaitResumesInTheEndPassOfItsFrame) {
    // LateUpdate runs after the frame pass and before the end pass, which makes its entry the
    // divider between them in the log.
    struct Late : engine::Component {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late " + std::to_string(GetRuntime().Time().FrameCount())); }
    };
    using W = Wait;
    const struct {
        std::string what;
        std::vector<Wait> waits;
        // Order is the whole check. In the first case the second wait is set in frame 1's end
        // pass, so it resumes after "late 2"; the frame wait set there resumes before "late 3". In
        // the child case the last step has no entry: its child ends in frame 3's end pass and the
        // parent would go on only in a fourth frame.
        std::vector<std::string> expected;
    } cases[] = {
        {"two in a row, then a frame", {W::EndFrame, W::EndFrame, W::Frame},
         {"late 1", "w 0 at 1", "late 2", "w 1 at 2", "w 2 at 3", "late 3"}},
        {"after a frame", {W::Frame, W::EndFrame, W::Frame}, {"w 0 at 1", "late 1", "w 1 at 1", "w 2 at 2", "late 2", "late 3"}},
        // The parent of a child ended in an end pass goes on in the next frame pass.
        {"in a child", {W::ChildEndFrame, W::Frame, W::ChildEndFrame}, {"late 1", "w 0 at 2", "late 2", "w 1 at 3", "late 3"}},
        {"a routine started in an end pass", {W::EndFrame, W::StartEndFrameWalker, W::Frame},
         {"late 1", "w 0 at 1", "w 1 at 1", "w 2 at 2", "late 2", "started in the end pass 0 at 2", "late 3"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        engine::Runtime runtime{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
        std::vector<std::string> seen;
        // The pointer must be set before the first tick, because LateUpdate uses it without a null
        // test.
        runtime.Scenes().CreateObject("Late").AddComponent<Late>().log = &seen;
        runtime.Routines().Start(Waits(k.waits, runtime, seen, "w"));
        for (int f = 0; f < 3; ++f) runtime.Tick(16667);
        EXPECT_EQ(seen, k.expected);
    }
}

// The first routine counts before it waits: once inside Start and once in each of two frames,
// which makes 3. The component's routine counts after its wait, so one frame gives 1.
TEST_F(RoutineFixture, StoppingClearsTheHandleAndDisablingAComponentStopsItsRoutines) {
    int ticks = 0;
    auto h = rt.Routines().Start([&]() -> Routine {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    });
    Frames(2);
    rt.Routines().Stop(h);
    // Stop takes the handle by reference and empties it, which is what makes the second call below
    // harmless.
    EXPECT_FALSE(h);
    rt.Routines().Stop(h);  // a cleared handle is ignored
    Frames(2);
    EXPECT_EQ(ticks, 3);

    struct Owner : engine::Component {};
    auto& o = rt.Scenes().CreateObject("Owner");
    auto& owner = o.AddComponent<Owner>();
    int ownerTicks = 0;
    owner.StartRoutine([&]() -> Routine {
        while (true) {
            co_await engine::NextFrame{};
            ++ownerTicks;
        }
    });
    Frames(1);
    owner.SetEnabled(false);
    Frames(3);
    // Had the routine outlived the disabling, the three further frames would have brought this to
    // 4.
    EXPECT_EQ(ownerTicks, 1);
}

// A stop ends the routine's frame at once (its locals go), even where that ending stops
// another routine; stopping many one by one between frames leaves the rest running.
TEST_F(RoutineFixture, AStopEndsTheRoutineAtOnceAndTheOthersKeepRunning) {
    // Runs a callback when the coroutine frame holding it is destroyed. The callback must be set:
    // calling an empty function would throw out of a destructor and end the program.
    struct OnEnd {
        std::function<void()> run;
        ~OnEnd() { run(); }
    };
    auto& routines = rt.Routines();
    int ticks = 0;
    std::vector<engine::RoutineHandle> handles;
    for (int i = 0; i < 100; ++i)
        handles.push_back(routines.Start([&ticks]() -> Routine {
            while (true) {
                co_await engine::NextFrame{};
                ++ticks;
            }
        }));
    // A copy of the handle. Stopping through it clears only the copy, so handles[1] still names
    // the routine and can be asked below whether it is running.
    engine::RoutineHandle second = handles[1];
    bool ended = false;
    auto guarded = routines.Start([&]() -> Routine {
        OnEnd end{[&] {
            ended = true;
            routines.Stop(second);  // an ending that stops another one
        }};
        while (true) co_await engine::NextFrame{};
    });
    Frames(1);
    EXPECT_EQ(ticks, 100);
    // Destroying this routine's frame runs OnEnd, which calls Stop again while this Stop is still
    // at work; the scheduler has to bear that nesting.
    routines.Stop(guarded);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(routines.IsRunning(handles[1]));
    for (int i = 2; i < 80; ++i) routines.Stop(handles[static_cast<std::size_t>(i)]);
    // Of the 100 counters, the guarded routine's ending stopped one and the loop stopped 78
    // (indices 2 to 79), which leaves 21.
    EXPECT_EQ(routines.Count(), 21u);
    EXPECT_TRUE(routines.IsRunning(handles[0]));
    EXPECT_TRUE(routines.IsRunning(handles[99]));
    Frames(1);
    // The 100 from the first frame plus one from each of the 21 left. A routine skipped or resumed
    // twice after the removals would change the sum.
    EXPECT_EQ(ticks, 121);
}

// However a routine ends, its frames and their locals are gone by the end of that frame, the
// innermost child's first, even when nothing else ends that frame.
struct Gone {
    // Written to from the destructor, so the vector must outlive each coroutine frame that holds a
    // Gone.
    std::vector<std::string>& log;
    std::string name;
    ~Gone() { log.push_back(name); }
};
// Needs two frames to end by itself; when it is to fail it throws in the first, while both callers
// are still waiting on it.
Routine Inner(std::vector<std::string>& gone, bool fails) {
    Gone g{gone, "inner"};
    co_await engine::NextFrame{};
    if (fails) throw std::runtime_error("inner broke");
    co_await engine::NextFrame{};
}
// When endless, it goes on waiting after its child has ended, so the routine stays alive with the
// innermost frame already gone.
Routine Middle(std::vector<std::string>& gone, bool fails, bool endless) {
    Gone g{gone, "middle"};
    // Nothing here catches a failure of the child, so it passes through this frame and the outer
    // one, and their locals are destroyed on the way.
    co_await Inner(gone, fails);
    while (endless) co_await engine::NextFrame{};
}
Routine Outer(std::vector<std::string>& gone, bool fails, bool endless) {
    Gone g{gone, "outer"};
    co_await Middle(gone, fails, endless);
}

TEST_F(RoutineFixture, HoweverARoutineEndsItsFramesGoInnermostFirstThatFrame) {
    struct Owner : engine::Component {};
    auto& owner = rt.Scenes().CreateObject("Owner").AddComponent<Owner>();
    const std::vector<std::string> all{"inner", "middle", "outer"};
    const struct {
        std::string what;
        bool fails = false;
        bool endless = false;
        // Brings about the ending under test, ticking only as far as that ending needs; the checks
        // follow at once, with no extra frame in which a late cleanup could hide.
        std::function<void(RoutineFixture&, engine::RoutineHandle&)> end;
        std::vector<std::string> expected;
        // Routines still counted afterwards: 1 where the routine that did the stopping goes on
        // looping, otherwise 0.
        std::size_t left = 0;
    } cases[] = {
        {"it runs to its end", false, false, [](RoutineFixture& f, engine::RoutineHandle&) { f.Frames(2); }, all},
        {"its inner child fails", true, false, [](RoutineFixture& f, engine::RoutineHandle&) { f.Frames(1); }, all},
        {"it is stopped between frames while a child waits", false, false,
         [](RoutineFixture& f, engine::RoutineHandle& h) { f.rt.Routines().Stop(h); }, all},
        {"it is stopped by another routine in a pass", false, true,
         [](RoutineFixture& f, engine::RoutineHandle& h) {
             f.Frames(2);  // the inner child is done: it waits in its own loop
             // It goes on after the stop, so that only the stop can end the pass with a sweep.
             f.rt.Routines().Start([&f, &h]() -> Routine {
                 // This wait moves the stop into a frame pass; without it the body would call Stop
                 // inside Start, between frames.
                 co_await engine::NextFrame{};
                 f.rt.Routines().Stop(h);
                 while (true) co_await engine::NextFrame{};
             });
             f.Frames(1);
         },
         all, 1},
        {"its owner is disabled", false, true, [&owner](RoutineFixture&, engine::RoutineHandle&) { owner.SetEnabled(false); }, all},
        {"every routine is stopped", false, true, [](RoutineFixture& f, engine::RoutineHandle&) { f.rt.Routines().StopAll(); }, all},
    };
    testsupport::ExpectLog("ROUTINE :: routine failed: inner broke");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The case that disables the owner leaves it off, and the next case starts its routine
        // under the same owner.
        owner.SetEnabled(true);
        std::vector<std::string> gone;
        auto h = rt.Routines().Start(Outer(gone, k.fails, k.endless), &owner);
        ASSERT_TRUE(h);
        k.end(*this, h);
        EXPECT_EQ(gone, k.expected);
        EXPECT_EQ(rt.Routines().Count(), k.left);
        // A routine left over from this case still refers to `h`, and unfinished frames would
        // write to `gone`; both are about to go out of scope.
        rt.Routines().StopAll();
    }
}

// After each way routines come and go (ending by themselves in either pass, stopped by handle or
// by owner, inside a pass or outside, started from within a pass), stopping one owner's routines
// stops exactly the ones a look at every handle says it still runs, and no other.
TEST_F(RoutineFixture, AStopByOwnerStopsWhatTheOwnerRunsAfterEveryWayRoutinesComeAndGo) {
    auto& routines = rt.Routines();
    // Only the addresses matter: three distinct objects give three distinct owner keys, and their
    // values are not read.
    const int a = 0, b = 0, c = 0;
    struct Started {
        const void* owner;
        engine::RoutineHandle handle;
    };
    // Grows through all the steps and keeps the handles of ended routines too, so a stale handle
    // that seems to run again would be noticed.
    std::vector<Started> started;
    // Captures nothing, so the coroutine may outlive the closure call that made it; the same holds
    // for `frames`, whose arguments are copied into its coroutine frame.
    const auto forever = []() -> Routine {
        while (true) co_await engine::NextFrame{};
    };
    const auto frames = [](int n, bool endOfFrame) -> Routine {
        for (int i = 0; i < n; ++i) {
            if (endOfFrame) co_await engine::EndOfFrame{};
            else co_await engine::NextFrame{};
        }
    };
    const auto start = [&](const void* owner, Routine r) { started.push_back({owner, routines.Start(std::move(r), owner)}); };
    // Starts a routine for `owner` from inside the frame pass, then stops `stopped`'s from there.
    const auto fromAPass = [&](const void* owner, const void* stopped) {
        // The two owners are captured by value because these parameters are gone when the routine
        // resumes in the next frame pass; what is captured by reference belongs to the test
        // itself.
        routines.Start([&, owner, stopped]() -> Routine {
            co_await engine::NextFrame{};
            start(owner, forever());
            if (stopped) routines.StopAllOwnedBy(stopped);
        });
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const void* probe;
        bool runs = true;  // the probed owner runs something when stopped
    };
    // The steps build on each other in one runtime, so their order matters. Finite routines are
    // long enough to be alive at the probe: the 6-frame one has used 3 frames by then, the 5-frame
    // one 2.
    const std::vector<Step> steps = {
        {"nothing started for it", [] {}, &c, false},
        {"two running", [&] { start(&a, forever()); start(&a, forever()); }, &a},
        {"one ended by itself, one started after", [&] { start(&b, frames(1, false)); Frames(2); start(&b, forever()); }, &b},
        {"ended in the end-of-frame pass", [&] { start(&c, frames(1, true)); start(&c, frames(6, true)); Frames(2); }, &c},
        {"one stopped by handle outside a pass", [&] { start(&a, forever()); start(&a, forever()); routines.Stop(started.back().handle); }, &a},
        {"started again after a stop by owner", [&] { start(&b, forever()); routines.StopAllOwnedBy(&b); start(&b, forever()); }, &b},
        {"started inside a pass", [&] { fromAPass(&c, nullptr); Frames(1); }, &c},
        {"stopped by owner inside a pass, then started", [&] { start(&a, forever()); fromAPass(&b, &a); Frames(1); start(&a, forever()); }, &a},
        {"all of it stopped, then one more", [&] { routines.StopAll(); start(&b, frames(5, false)); Frames(1); }, &b},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Frames(1);
        // Taken just before the stop and in the order of `started`, so that each routine can be
        // compared with its own earlier state.
        std::vector<bool> before;
        bool probeRuns = false;
        for (const Started& s : started) {
            before.push_back(routines.IsRunning(s.handle));
            probeRuns = probeRuns || (before.back() && s.owner == step.probe);
        }
        // Guards the table itself: if the probed owner had unexpectedly nothing running, the stop
        // below would have nothing to prove.
        EXPECT_EQ(probeRuns, step.runs);
        routines.StopAllOwnedBy(step.probe);
        // A routine should run now exactly if it ran before and belongs to another owner; this
        // catches both a missed stop and a stop of someone else's routine.
        for (std::size_t i = 0; i < started.size(); ++i)
            EXPECT_EQ(routines.IsRunning(started[i].handle), before[i] && started[i].owner != step.probe) << "routine " << i;
        Frames(1);
    }
}

TEST_F(RoutineFixture, ErrorInARoutineIsContainedAndLogged) {
    testsupport::ExpectLog(R"(ROUTINE :: routine failed: broken step)");
    rt.Routines().Start([&]() -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("broken step");
    });
    // The throw comes in the first frame; the second shows that the runtime still ticks after a
    // routine has failed.
    EXPECT_NO_THROW(Frames(2));
    EXPECT_EQ(rt.Routines().Count(), 0u);
}

// At half scale a tick is worth 8333.5 microseconds. Dropping the half each time would lose 300000
// microseconds, 0.3 s, over 600000 ticks, so exact equality holds only if the remainder is
// carried.
TEST(FrameClock, ScaledTimeCarriesItsRemainderSoLongRunsDoNotDrift) {
    engine::FrameClock clock;
    clock.SetTimeScale(0.5f);
    for (int i = 0; i < 600000; ++i) clock.Advance(16667);
    // The sum is 10000200000, too large for 32 bits, hence the LL on the first factor.
    EXPECT_EQ(clock.UnscaledTimeMicros(), 600000LL * 16667);
    EXPECT_EQ(clock.TimeMicros(), 600000LL * 16667 / 2);
}

}  // namespace
