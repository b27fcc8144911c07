/*
 * Drives tweens, sequences and a waiting routine through a Runtime and reads the results from
 * transforms, handles and a log of callback names. The tests make tweens through the manager and
 * then tick the runtime, so values change on frames, or at once when a test kills or completes a
 * tween. Linear easing is set where a value is checked in mid-course, because the default curve
 * would give other numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/LogWatch.h"

namespace {

using engine::anim::EaseCurve;
using engine::anim::LoopType;
using engine::anim::Tween;

constexpr std::int64_t kTenth = 100000;  // one frame of 0.1 s

// The references point into rt, so rt must stay declared before them: members are initialised in
// declaration order.
struct TweenFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::anim::TweenManager& tweens = rt.Tweens();
    engine::SceneObject& object = rt.Scenes().CreateObject("box");
    engine::Transform& tr = object.GetTransform();
    std::vector<std::string> log;

    void Frames(int n, std::int64_t micros = kTenth) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
    float X() const { return tr.LocalPosition().x; }
};

TEST_F(TweenFixture, RunsFromTheValueAtItsStartToTheEndOverItsDuration) {
    tr.SetLocalPosition({2.f, 0.f, 0.f});
    // Linear from 2 to 12 covers 1 unit per 0.1 s frame: 3 after one frame, 7 after five, 12 after
    // ten.
    Tween t = tweens.LocalMove(tr, {12.f, 0.f, 0.f}, 1.f).SetEase(EaseCurve::Linear).OnComplete([&] {
        log.push_back("done");
    });
    Frames(1);
    EXPECT_NEAR(X(), 3.f, 1e-4f);
    Frames(4);
    EXPECT_NEAR(X(), 7.f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    Frames(5);
    EXPECT_EQ(X(), 12.f);  // lands exactly
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Frames(3);
    EXPECT_EQ(log.size(), 1u);  // completes once
}

TEST_F(TweenFixture, DelayWaitsBeforeTheStartValueIsTaken) {
    // Once the delay is over at 0.3 s, the 0.5 s run from 5 to 10 gains 1 per frame: 6 after the
    // fourth frame, 10 after the eighth. A start value taken when the tween was made would give 2
    // on the fourth.
    Tween t = tweens.LocalMove(tr, {10.f, 0.f, 0.f}, 0.5f).SetEase(EaseCurve::Linear).SetDelay(0.3f);
    Frames(2);
    tr.SetLocalPosition({5.f, 0.f, 0.f});  // moved during the delay: the tween starts from here
    Frames(1);                              // 0.3 s: the delay ends exactly, no progress yet
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(X(), 6.f, 1e-4f);
    Frames(5);
    EXPECT_EQ(X(), 10.f);
}

TEST_F(TweenFixture, UnscaledTweensRunAtTimeScaleZeroScaledOnesWait) {
    rt.Time().SetTimeScale(0.f);
    auto& other = rt.Scenes().CreateObject("other").GetTransform();
    tweens.LocalMove(tr, {1.f, 0.f, 0.f}, 0.5f).SetEase(EaseCurve::Linear).SetUnscaled();
    tweens.LocalMove(other, {1.f, 0.f, 0.f}, 0.5f).SetEase(EaseCurve::Linear);
    // Five frames are 0.5 s of unscaled time, the whole of the first tween, and no scaled time at
    // all for the second.
    Frames(5);
    EXPECT_EQ(X(), 1.f);
    EXPECT_EQ(other.LocalPosition().x, 0.f);
    rt.Time().SetTimeScale(2.f);
    // At scale 2 a 0.1 s frame counts as 0.2 s, which is 0.4 of the 0.5 s move.
    Frames(1);
    EXPECT_NEAR(other.LocalPosition().x, 0.4f, 1e-4f);
}

TEST_F(TweenFixture, KillByTargetStopsOnlyThatTargetsTweensAndCanCompleteThem) {
    auto& other = rt.Scenes().CreateObject("other").GetTransform();
    tweens.LocalMove(tr, {10.f, 0.f, 0.f}, 1.f).OnComplete([&] { log.push_back("tr move"); });
    tweens.Scale(tr, 2.f, 1.f).OnComplete([&] { log.push_back("tr scale"); });
    tweens.LocalMove(other, {10.f, 0.f, 0.f}, 1.f).OnComplete([&] { log.push_back("other"); });
    // One frame leaves all three tweens part of the way, so the end values below can only come
    // from the completing kill.
    Frames(1);
    EXPECT_TRUE(tweens.IsTweening(&tr));
    // The callbacks run inside Kill, in the order the tweens were made, so the log is filled
    // without another frame.
    EXPECT_EQ(tweens.Kill(&tr, true), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"tr move", "tr scale"}));
    EXPECT_EQ(X(), 10.f);
    EXPECT_EQ(tr.LocalScale(), glm::vec3(2.f));
    EXPECT_FALSE(tweens.IsTweening(&tr));
    EXPECT_TRUE(tweens.IsTweening(&other));

    Tween plain = tweens.LocalMove(other, {20.f, 0.f, 0.f}, 1.f).OnComplete([&] { log.push_back("never"); });
    // Two tweens of other are running here, the one from the top of the test and plain, and both
    // must go.
    tweens.Kill(&other);  // without completing: values stay, no callbacks
    const float x = other.LocalPosition().x;
    // Twenty frames are 2 s, longer than either 1 s tween, so a survivor would have moved other
    // and logged its name.
    Frames(20);
    EXPECT_EQ(other.LocalPosition().x, x);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(plain.IsActive());
    EXPECT_EQ(tweens.Kill(nullptr), 0);

    // A target given later, or changed, is the one a kill finds; a tween the frame dropped is
    // found by none.
    Tween retargeted = tweens.Progress({}, [](float) {}, 1.f).SetTarget(&other);
    EXPECT_TRUE(tweens.IsTweening(&other));
    retargeted.SetTarget(&tr);
    EXPECT_FALSE(tweens.IsTweening(&other));
    EXPECT_EQ(tweens.Kill(&other), 0);
    EXPECT_EQ(tweens.Complete(&tr), 1);
    Frames(1);
    EXPECT_EQ(tweens.Kill(&tr, true), 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, SequenceStepsContinueFromWhereTheStepBeforeEnded) {
    auto seq = tweens.NewSequence();
    // Timeline: first move 0 to 0.2 s, second move 0.2 to 0.6 s with the joined scale from 0.2 to
    // 0.4 s, interval to 0.8 s. InsertCallback takes a time on this line, so it fires in the
    // middle of the second move although it is added last.
    seq.AppendCallback([&] { log.push_back("begin"); })
        .Append(tweens.LocalMove(tr, {1.f, 0.f, 0.f}, 0.2f).SetEase(EaseCurve::Linear))
        .Append(tweens.LocalMove(tr, {3.f, 0.f, 0.f}, 0.4f).SetEase(EaseCurve::Linear))
        .Join(tweens.Scale(tr, 3.f, 0.2f).SetEase(EaseCurve::Linear))
        .AppendInterval(0.2f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .InsertCallback(0.3f, [&] { log.push_back("at 0.3"); });
    seq.OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.8f);
    EXPECT_EQ(tweens.ActiveCount(), 1u);  // the steps run only inside the sequence

    Frames(1);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    Frames(2);  // 0.3 s: the second move has run 0.1 s from 1 towards 3
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
    // The scale started together with the second move, so at 0.3 s it is half way from 1 to 3.
    EXPECT_NEAR(tr.LocalScale().x, 2.f, 1e-4f);
    EXPECT_EQ(log.back(), "at 0.3");
    // At 0.6 s both steps are finished, but the callback behind the interval is not due until 0.8
    // s.
    Frames(3);
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(tr.LocalScale().x, 3.f);
    EXPECT_EQ(log.back(), "at 0.3");
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "at 0.3", "after interval", "complete"}));
}

TEST_F(TweenFixture, ALongFrameRunsEverySequenceStepInOrder) {
    auto seq = tweens.NewSequence();
    seq.Append(tweens.LocalMove(tr, {1.f, 0.f, 0.f}, 0.2f).OnComplete([&] { log.push_back("a"); }))
        .Append(tweens.LocalMove(tr, {5.f, 0.f, 0.f}, 0.2f).OnComplete([&] { log.push_back("b"); }));
    seq.OnComplete([&] { log.push_back("seq"); });
    // A single 2 s frame passes the whole 0.4 s sequence; the steps still finish one after the
    // other, and each reports before the sequence does.
    Frames(1, 2000000);
    EXPECT_EQ(X(), 5.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "seq"}));
}

TEST_F(TweenFixture, KillingASequenceWithCompletionFinishesEveryStep) {
    auto seq = tweens.NewSequence();
    seq.Append(tweens.LocalMove(tr, {1.f, 0.f, 0.f}, 0.5f))
        .Append(tweens.Scale(tr, 4.f, 0.5f))
        .AppendCallback([&] { log.push_back("cb"); });
    // Gives the sequence a target for Kill to find. The count of 1 below is the sequence itself,
    // not its three steps.
    seq.SetTarget(&tr);
    // At 0.1 s only the first move has begun, so the kill also has to carry out the scale and the
    // callback that were still to come.
    Frames(1);
    EXPECT_EQ(tweens.Kill(&tr, true), 1);
    EXPECT_EQ(X(), 1.f);
    EXPECT_EQ(tr.LocalScale(), glm::vec3(4.f));
    EXPECT_EQ(log, std::vector<std::string>{"cb"});
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, ATweenMadeInACallbackStartsOnTheNextFrame) {
    tweens.LocalMove(tr, {1.f, 0.f, 0.f}, 0.1f).SetEase(EaseCurve::Linear).OnComplete([&] {
        tweens.LocalMove(tr, {2.f, 0.f, 0.f}, 0.2f).SetEase(EaseCurve::Linear);
    });
    Frames(1);
    EXPECT_EQ(X(), 1.f);
    // The second move has run one frame of its two, from 1 towards 2. Had it also advanced in the
    // frame that made it, it would already be at 2.
    Frames(1);
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
}

TEST_F(TweenFixture, DestroyingTheObjectKillsItsTweensWithoutCallbacks) {
    auto& doomed = rt.Scenes().CreateObject("doomed");
    auto& group = doomed.AddComponent<engine::CanvasGroup>();
    Tween move = tweens.Scale(doomed.GetTransform(), 3.f, 1.f).OnComplete([&] { log.push_back("scale"); });
    Tween fade = tweens.Fade(group, 0.f, 1.f).OnComplete([&] { log.push_back("fade"); });
    auto seq = tweens.NewSequence();
    // The sequence is given no target of its own; its step writes to the doomed object, and that
    // must be enough to end it.
    seq.Append(tweens.LocalMove(doomed.GetTransform(), {1.f, 1.f, 1.f}, 1.f));
    Frames(1);
    // Had move or fade outlived the object, its 1 s would run out within the 2 s of frames below
    // and its name would be logged.
    doomed.Destroy();
    Frames(20);  // under the address sanitizer: no write into the freed object
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, LoopsRestartOrYoyoAndInfiniteLoopsKeepGoing) {
    // Each loop takes 0.2 s, so 0.3 s is half way through the second, which runs from 1 back to 0.
    tweens.LocalMove(tr, {1.f, 0.f, 0.f}, 0.2f).SetEase(EaseCurve::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(3);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);  // on the way back
    Frames(1);
    EXPECT_EQ(X(), 0.f);  // an even number of yoyo loops ends where it began

    auto& spinner = rt.Scenes().CreateObject("spin").GetTransform();
    // A count of -1 loops without end: 25 frames are twelve and a half loops. Complete still
    // finishes such a tween, at its end value.
    Tween forever = tweens.Scale(spinner, 2.f, 0.2f).SetEase(EaseCurve::Linear).SetLoops(-1);
    Frames(25);
    EXPECT_TRUE(forever.IsActive());
    forever.Complete();
    EXPECT_EQ(spinner.LocalScale(), glm::vec3(2.f));
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenFixture, EmptyAndFinishedHandlesAndBadNumbersAreHarmless) {
    testsupport::ExpectLog(R"(TWEEN :: A finished, killed or self tween cannot join a sequence)");
    Tween empty;
    // A default-made handle refers to no tween, yet every call in the chain must accept it and
    // return something to go on with.
    empty.SetEase(EaseCurve::InSine).SetDelay(1.f).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    Tween zero = tweens.LocalMove(tr, {4.f, 0.f, 0.f}, 0.f);
    Frames(1);
    EXPECT_EQ(X(), 4.f);
    // A NaN duration and a negative delay act as zero here: the move is over after one frame.
    Tween nan = tweens.LocalMove(tr, {8.f, 0.f, 0.f}, NAN).SetDelay(-5.f);
    Frames(1);
    EXPECT_EQ(X(), 8.f);
    zero.SetEase(EaseCurve::OutBack).Kill(true);  // already complete: nothing happens
    engine::anim::Sequence seq = tweens.NewSequence();
    seq.Append(zero).Append(seq);  // finished and self: refused
    EXPECT_EQ(seq.ChildCount(), 0u);
}

TEST_F(TweenFixture, ARoutineCanWaitUntilATweenFinishes) {
    Tween t = tweens.LocalMove(tr, {1.f, 0.f, 0.f}, 0.3f);
    // Lasts 5 s, far beyond the frames of this test, so only the Kill below can release the
    // routine waiting on it.
    Tween killed = tweens.Scale(tr, 2.f, 5.f);
    rt.Routines().Start([&]() -> engine::Routine {
        co_await t;
        log.push_back("moved");
        co_await killed;
        log.push_back("killed");
        Tween done;
        co_await done;  // an empty handle does not hold the routine
        log.push_back("empty");
    });
    Frames(2);
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"moved"});
    killed.Kill();
    // One frame logs both names, so waiting on the empty handle costs no frame of its own.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "killed", "empty"}));
}

TEST_F(TweenFixture, PunchSwingsAndComesBackJumpArcsAndLands) {
    tr.SetLocalScale(glm::vec3(1.f));
    tweens.PunchScale(tr, glm::vec3(0.5f), 1.f, 2, 1.f).SetEase(EaseCurve::Linear);
    Frames(1);  // a quarter of the first swing... sin(0.4 pi) * 0.9 above 1
    EXPECT_GT(tr.LocalScale().x, 1.f);
    // By the sine above a full swing takes 0.5 s, so 0.3 s is past its middle at 0.25 s, on the
    // other side of 1.
    Frames(2);  // t = 0.3: backwards swing
    EXPECT_LT(tr.LocalScale().x, 1.f);
    Frames(7);
    // Exact, so the finished punch must put back the scale it started from, without a rounding
    // rest of the sine.
    EXPECT_EQ(tr.LocalScale(), glm::vec3(1.f));

    tr.SetPosition({0.f, 0.f, 0.f});
    tweens.Jump(tr, {4.f, 0.f, 0.f}, 2.f, 1, 1.f).SetEase(EaseCurve::Linear);
    Frames(5);
    EXPECT_NEAR(tr.Position().x, 2.f, 1e-4f);
    EXPECT_NEAR(tr.Position().y, 2.f, 1e-4f);  // the top of the arc at half way
    Frames(5);
    EXPECT_EQ(tr.Position(), glm::vec3(4.f, 0.f, 0.f));
}

// A tween keeps whether it has an update callback beside the callback itself: through every way
// of setting, replacing and clearing it, each frame hears exactly the callback set at that time.
TEST_F(TweenFixture, EachFrameHearsTheUpdateCallbackSetAtThatTime) {
    struct Case {
        const char* what;
        // Frames without an entry keep the callback as it was. Replacing "a" by "b" before frame 2
        // gives a, a and then eight times b.
        std::map<int, const char*> before;  // before that frame: the callback's name, "" to clear
    };
    const std::vector<Case> cases = {
        {"set when made", {{0, "a"}}},
        {"set later", {{3, "a"}}},
        {"cleared", {{0, "a"}, {4, ""}}},
        {"replaced", {{0, "a"}, {2, "b"}}},
        {"cleared, then set again", {{0, "a"}, {2, ""}, {5, "b"}}},
        {"cleared before any was set, then set", {{1, ""}, {6, "a"}}},
        {"set on the last frame", {{9, "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share log and tr, so both are reset; the tween of the case before is complete
        // by then and no longer moves tr.
        log.clear();
        tr.SetLocalPosition({0.f, 0.f, 0.f});
        // Lasts exactly the ten frames of the loop, so frame 9 is the one that completes it, and
        // its update callback must still be heard.
        Tween t = tweens.LocalMove(tr, {1.f, 0.f, 0.f}, 1.f).SetEase(EaseCurve::Linear);
        std::vector<std::string> expected;
        std::string current;
        for (int frame = 0; frame < 10; ++frame) {
            if (const auto set = c.before.find(frame); set != c.before.end()) {
                current = set->second;
                if (current.empty()) {
                    t.OnUpdate(nullptr);
                } else {
                    // The callback keeps its own copy of the name. If it read current, a stale
                    // callback would log the new name and pass unnoticed.
                    const std::string name = current;
                    t.OnUpdate([this, name] { log.push_back(name); });
                }
            }
            Frames(1);
            if (!current.empty()) expected.push_back(current);
        }
        EXPECT_TRUE(t.IsComplete());
        EXPECT_EQ(log, expected);
    }
}

}  // namespace
