/*
 * Drives signals through command lists bound in a context and compares the lines the commands
 * leave in a shared Journal, whose order shows what ran and when. Make builds a context on a fresh
 * scene object, adds the shared bindings, then the test's own, and maps them; a Dispatch then
 * creates and runs the bound commands. WaitCommand parks itself in Held so that a test can choose
 * when a sequence goes on. Later tests cover listener lifetimes, what the root injector can see of
 * a context, and bindings that find or create scene components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/Context.h"
#include "engine/di/ContextRoot.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/LogWatch.h"

namespace {

using engine::di::Command;
using engine::di::Injector;

struct Journal {
    std::vector<std::string> lines;
};

class PingSignal : public engine::di::Signal<int> {};
class StartSignal : public engine::di::Signal<> {};

// Borrowed pointers to commands that have retained themselves. Held is bound without CrossContext,
// so a test that drops the context must read its pointer first.
struct Held {
    std::vector<Command*> waiting;
};

class RecordCommand : public Command {
public:
    // The payload is copied into the command, so Execute does not depend on the dispatched
    // argument still existing. That matters in a sequence, where a later command may run long
    // after Dispatch has returned.
    RecordCommand(Injector& in, const int& value) : _journal(in.Get<Journal>()), _value(value) {}
    void Execute() override { _journal.lines.push_back("record " + std::to_string(_value)); }

private:
    Journal& _journal;
    int _value;
};

// Retains itself until the test releases it through Held.
class WaitCommand : public Command {
public:
    explicit WaitCommand(Injector& in) : _journal(in.Get<Journal>()), _held(in.Get<Held>()) {}
    // Retain has to be called before Execute returns, since that is what makes a sequence stop
    // here instead of moving on to the next command.
    void Execute() override {
        _journal.lines.push_back("wait");
        Retain();
        _held.waiting.push_back(this);
    }
    // Gives tests a way to call Release from outside. The sequence resumes inside this call, so
    // the next command has already run when it returns.
    void Done() { Release(); }

private:
    Journal& _journal;
    Held& _held;
};

class AfterCommand : public Command {
public:
    explicit AfterCommand(Injector& in) : _journal(in.Get<Journal>()) {}
    void Execute() override { _journal.lines.push_back("after"); }

private:
    Journal& _journal;
};

class NestedDispatchCommand : public Command {
public:
    explicit NestedDispatchCommand(Injector& in) : _journal(in.Get<Journal>()), _ping(in.Get<PingSignal>()) {}
    void Execute() override {
        _journal.lines.push_back("outer begins");
        _ping.Dispatch(7);
        _journal.lines.push_back("outer ends");
    }

private:
    Journal& _journal;
    PingSignal& _ping;
};

class ThrowingCommand : public Command {
public:
    explicit ThrowingCommand(Injector&) {}
    void Execute() override { throw std::runtime_error("boom"); }
};

class TestContext : public engine::di::Context {
public:
    using Context::Context;
    // Must be set before Map is called, because Map is what reaches MapBindings.
    std::function<void(TestContext&)> map;

protected:
    void MapBindings() override {
        // Calling an empty std::function throws, so a context without a map binds nothing instead.
        if (map) map(*this);
    }
};

struct Fixture : ::testing::Test {
    // Declared before ctx so that it is destroyed after it: the context is built on this runtime's
    // injector and on an object in its scene.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    std::shared_ptr<TestContext> ctx;

    void Make(std::function<void(TestContext&)> map) {
        auto& o = rt.Scenes().CreateObject("Root");
        ctx = std::make_shared<TestContext>(rt.Injection(), o);
        // Copies the test's map into the closure, because ctx->map outlives this call and its
        // parameter.
        ctx->map = [map](TestContext& c) {
            c.Bind<Journal>().CrossContext().ToSingleton();
            c.Bind<Held>().ToSingleton();
            c.Bind<PingSignal>().CrossContext().ToSingleton();
            c.Bind<StartSignal>().ToSingleton();
            // Runs after the shared bindings, which lets a test's map call c.Get<PingSignal>()
            // straight away to bind commands to it.
            map(c);
        };
        ctx->Map();
    }
    // Needs a live ctx. A test that resets the context has to take its own Journal reference
    // beforehand.
    std::vector<std::string>& Lines() { return ctx->Get<Journal>().lines; }
};

TEST_F(Fixture, SequenceWaitsForReleaseAndPayloadReachesEveryCommand) {
    Make([](TestContext& c) {
        c.Commands().Bind(c.Get<PingSignal>()).To<RecordCommand>().To<WaitCommand>().To<RecordCommand>().InSequence();
    });
    ctx->Get<PingSignal>().Dispatch(3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"record 3", "wait"}));
    auto* waiting = static_cast<WaitCommand*>(ctx->Get<Held>().waiting.at(0));
    waiting->Done();
    // The second RecordCommand still records 3, although Dispatch returned before it ran: the
    // payload stays with the run until the sequence ends.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"record 3", "wait", "record 3"}));
    rt.Tick(16667);
    EXPECT_EQ(rt.Injection().Runner().ActiveRuns(), 0u);
}

TEST_F(Fixture, NeverReleasedCommandStopsItsSequence) {
    Make([](TestContext& c) { c.Commands().Bind(c.Get<StartSignal>()).To<WaitCommand>().To<AfterCommand>().InSequence(); });
    ctx->Get<StartSignal>().Dispatch();
    for (int i = 0; i < 5; ++i) rt.Tick(16667);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"wait"}));
    // A second dispatch starts a second, independent run.
    ctx->Get<StartSignal>().Dispatch();
    // Two waits and no "after": the new run starts from the top of the list and neither releases
    // nor joins the first, which is why two runs are active.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"wait", "wait"}));
    EXPECT_EQ(rt.Injection().Runner().ActiveRuns(), 2u);
}

TEST_F(Fixture, AtOnceListRunsEveryCommandWithoutWaiting) {
    // Without InSequence the list runs at once, so the retained WaitCommand does not hold back
    // AfterCommand.
    Make([](TestContext& c) { c.Commands().Bind(c.Get<StartSignal>()).To<WaitCommand>().To<AfterCommand>(); });
    ctx->Get<StartSignal>().Dispatch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"wait", "after"}));
}

TEST_F(Fixture, OnceBindingRunsOnlyTheFirstDispatch) {
    Make([](TestContext& c) { c.Commands().Bind(c.Get<PingSignal>()).To<RecordCommand>().InSequence().Once(); });
    ctx->Get<PingSignal>().Dispatch(1);
    ctx->Get<PingSignal>().Dispatch(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"record 1"}));
}

// A listener hears the signal while it holds its subscription, as with engine::Event; a listener
// may let go of itself during a dispatch, and a subscription held past the signal ends quietly.
TEST(SignalListeners, HearWhileTheirSubscriptionIsHeld) {
    // Held by pointer so that the signal can be destroyed below while a subscription to it is
    // still alive.
    auto ping = std::make_unique<PingSignal>();
    std::vector<std::string> heard;
    auto a = ping->AddListener([&](const int& v) { heard.push_back("a" + std::to_string(v)); });
    auto once = ping->AddOnce([&](const int& v) { heard.push_back("once" + std::to_string(v)); });
    // Declared before it is assigned so that the listener can capture it by reference and reset it
    // from inside its own call.
    engine::Subscription self;
    self = ping->AddListener([&](const int& v) {
        heard.push_back("self" + std::to_string(v));
        self.Reset();
    });
    auto last = ping->AddListener([&](const int& v) { heard.push_back("last" + std::to_string(v)); });
    ping->Dispatch(1);
    ping->Dispatch(2);
    a.Reset();
    ping->Dispatch(3);
    // Dispatch 1 reaches all four in the order they were added. The once and self listeners are
    // then gone, so 2 reaches a and last, and after a.Reset() 3 reaches last alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "once1", "self1", "last1", "a2", "last2", "last3"}));
    EXPECT_EQ(ping->ListenerCount(), 1u);
    {
        auto gone = ping->AddListener([&](const int&) { heard.push_back("gone"); });
    }
    ping->Dispatch(4);
    EXPECT_EQ(heard.back(), "last4");
    ping.reset();
    EXPECT_FALSE(last.Active());
    last.Reset();  // the signal is gone: nothing to remove from
}

// A context's command lists and the signals they listen to may go in either order.
TEST_F(Fixture, BindingsAndSignalsMayGoInEitherOrder) {
    Make([](TestContext&) {});
    PingSignal outlives;
    ctx->Commands().Bind(outlives).To<RecordCommand>().InSequence();
    {
        // Destroyed at the end of the block while the context still holds the binding to it;
        // outlives covers the opposite order, with the context going first.
        PingSignal shortLived;
        ctx->Commands().Bind(shortLived).To<RecordCommand>().InSequence();
        shortLived.Dispatch(1);
    }
    outlives.Dispatch(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"record 1", "record 2"}));
    EXPECT_EQ(outlives.ListenerCount(), 1u);
    ctx.reset();  // the gone signal's binding ends quietly
    EXPECT_EQ(outlives.ListenerCount(), 0u);
    outlives.Dispatch(3);
}

TEST_F(Fixture, AtOnceCommandDispatchedInsideAnotherRunsBeforeTheOuterGoesOn) {
    Make([](TestContext& c) {
        c.Commands().Bind(c.Get<PingSignal>()).To<RecordCommand>();
        c.Commands().Bind(c.Get<StartSignal>()).To<NestedDispatchCommand>().InSequence();
    });
    ctx->Get<StartSignal>().Dispatch();
    // Dispatch runs the inner list before it returns, so "record 7" falls between the outer
    // command's two lines.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"outer begins", "record 7", "outer ends"}));
}

TEST_F(Fixture, FailingCommandIsLoggedAndTheSequenceGoesOn) {
    testsupport::ExpectLog(R"(COMMAND :: ThrowingCommand failed: boom)");
    Make([](TestContext& c) { c.Commands().Bind(c.Get<StartSignal>()).To<ThrowingCommand>().To<AfterCommand>().InSequence(); });
    ctx->Get<StartSignal>().Dispatch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"after"}));
}

TEST_F(Fixture, ContextGoneStopsItsBindingsButRunsInFlightFinishSafely) {
    testsupport::ExpectLog(R"(COMMAND :: AfterCommand skipped: the context that bound it is gone)");
    Make([](TestContext& c) { c.Commands().Bind(c.Get<PingSignal>()).To<WaitCommand>().To<AfterCommand>().InSequence(); });
    auto& journal = ctx->Get<Journal>();  // cross-context: outlives the context
    // Held goes with the context, so the waiting command is fetched before the reset and this
    // pointer is not used after it. The command itself survives, kept by the run in flight.
    auto* held = &ctx->Get<Held>();
    ctx->Get<PingSignal>().Dispatch(1);
    auto* waiting = static_cast<WaitCommand*>(held->waiting.at(0));
    ctx.reset();
    waiting->Done();  // the next command is skipped: its context is gone
    // Asked of the root injector because ctx is now null; PingSignal is bound cross-context and is
    // still found there.
    rt.Injection().Get<PingSignal>().Dispatch(2);  // no binding left
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"wait"}));
}

struct Service {
    // The line marks the moment of construction, so a test can tell whether mapping or the first
    // Get made the service, and how often.
    explicit Service(Injector& in) : journal(in.Get<Journal>()) { journal.lines.push_back("service made"); }
    Journal& journal;
};
struct IThing {
    virtual ~IThing() = default;
    virtual int Value() const = 0;
};
struct Thing : IThing {
    int Value() const override { return 42; }
};

TEST_F(Fixture, SingletonsAreLazySharedAndVisibilityFollowsCrossContext) {
    Make([](TestContext& c) {
        c.Bind<Service>().ToSingleton();
        c.Bind<IThing>().CrossContext().ToSingleton<Thing>();
    });
    EXPECT_TRUE(Lines().empty());
    Service& a = ctx->Get<Service>();
    Service& b = ctx->Get<Service>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(rt.Injection().Get<IThing>().Value(), 42);
    EXPECT_EQ(rt.Injection().TryGet<Service>(), nullptr);  // not cross-context
    // For a binding the root cannot see, TryGet answers nullptr while Get throws.
    EXPECT_THROW(rt.Injection().Get<Held>(), engine::di::BindingError);
}

struct Marker : engine::Component {};

TEST_F(Fixture, SceneObjectBindingKinds) {
    auto& existing = rt.Scenes().CreateObject("Existing");
    existing.AddComponent<Marker>();
    // The Marker is added before Make because this kind of binding is resolved during Map; the
    // Missing case at the end shows Map itself throwing when no such component exists.
    Make([](TestContext& c) { c.Bind<Marker>().CrossContext().ToExistingSceneObject(); });
    EXPECT_EQ(&rt.Injection().Get<Marker>(), existing.GetComponent<Marker>());

    struct Spawned : engine::Component {};
    ctx->Bind<Spawned>().ToNewSceneObject();
    Spawned& s = ctx->Get<Spawned>();
    EXPECT_EQ(s.Object().Name(), "Spawned");
    EXPECT_EQ(s.Object().Parent(), &ctx->ContextObject());

    auto& lonely = rt.Scenes().CreateObject("Lonely");
    // Built by hand instead of through Make, which would call Map itself and replace ctx.
    auto other = std::make_shared<TestContext>(rt.Injection(), lonely);
    struct Missing : engine::Component {};
    other->map = [](TestContext& c) { c.Bind<Missing>().ToExistingSceneObject(); };
    EXPECT_THROW(other->Map(), engine::di::BindingError);
}

// A child-of-context binding finds the component below the context's own object (at any depth,
// inactive ones too), the first child in order winning; it is looked up on first use, not at
// mapping time, and finds nothing elsewhere in the scene.
TEST_F(Fixture, ChildOfContextFindsTheComponentBelowTheContextObjectOnly) {
    struct Overlay : engine::Component {};
    struct Absent : engine::Component {};
    rt.Scenes().CreateObject("Elsewhere").AddComponent<Absent>();
    Make([](TestContext& c) {
        c.Bind<Overlay>().CrossContext().ToChildOfContext();
        c.Bind<Absent>().ToChildOfContext();
    });
    auto& first = rt.Scenes().CreateObject("First", &ctx->ContextObject());
    // Builds Root > First > Holder > Deep. The Overlay on Second lies nearer the root, yet Deep's
    // must win, so the search finishes the first child's whole subtree before it turns to the next
    // child.
    auto& deep = rt.Scenes().CreateObject("Deep", &rt.Scenes().CreateObject("Holder", &first));
    auto& wanted = deep.AddComponent<Overlay>();
    first.SetActive(false);
    rt.Scenes().CreateObject("Second", &ctx->ContextObject()).AddComponent<Overlay>();

    EXPECT_EQ(&rt.Injection().Get<Overlay>(), &wanted);
    EXPECT_EQ(ctx->TryGet<Absent>(), nullptr);
}

}  // namespace
