#include "engine/core/Subscription.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PendingCalls.h"

namespace engine {
namespace {

// The listener ends its subscription by going away, by Reset or by being assigned over; the
// event going first leaves a subscription that ends as a no-op.
TEST(Subscription, EndsWithItsHolderAndOutlivesItsEventHarmlessly) {
    Event<int> event;
    std::vector<int> heard;
    {
        Subscription s = event.Subscribe([&](int v) { heard.push_back(v); });
        EXPECT_TRUE(s.Active());
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_FALSE(event.HasSubscribers());

    Subscription kept = event.Subscribe([&](int v) { heard.push_back(10 + v); });
    kept = event.Subscribe([&](int v) { heard.push_back(20 + v); });  // the first ends here
    event.Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 23}));
    Subscription moved = std::move(kept);
    EXPECT_FALSE(kept.Active());
    event.Raise(4);
    moved.Reset();
    event.Raise(5);
    EXPECT_EQ(heard, (std::vector<int>{1, 23, 24}));

    std::optional<Subscription> orphan;
    {
        Event<> gone;
        orphan = gone.Subscribe([] {});
        EXPECT_TRUE(orphan->Active());
    }
    EXPECT_FALSE(orphan->Active());
    orphan.reset();  // ends against a dead event: must not touch it (ASan watches)
}

// A listener may end its own or another's subscription during a raise; the one ended is not
// called again in that raise, and Clear drops everyone without harming their handles.
TEST(Subscription, EndingDuringARaiseIsSafeAndClearDropsEveryone) {
    Event<> event;
    int first = 0, second = 0;
    Subscription b;
    Subscription a = event.Subscribe([&] {
        ++first;
        a.Reset();
        b.Reset();
    });
    b = event.Subscribe([&] { ++second; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    Subscription c = event.Subscribe([&] { ++second; });
    event.Clear();
    event.Raise();
    EXPECT_EQ(second, 0);
    c.Reset();
}

// A listener subscribing during a raise, enough to move the list, keeps running on its own
// captures (ASan watches: one pointer fits in the callable's small buffer, so it would move
// with the list); the newcomers are heard from the next raise on.
TEST(Subscription, SubscribingDuringARaiseLeavesTheRunningListenerIntact) {
    struct Room {
        Event<int> event;
        std::vector<Subscription> added;
        std::vector<int> heard;
    } room;
    Subscription grower = room.event.Subscribe([r = &room](int v) {
        for (int i = 0; i < 64; ++i) r->added.push_back(r->event.Subscribe([r, i](int w) { r->heard.push_back(1000 * w + i); }));
        r->heard.push_back(v);  // reads its capture after the list grew
    });
    room.event.Raise(7);
    EXPECT_EQ(room.heard, std::vector<int>{7});
    grower.Reset();
    room.heard.clear();
    room.event.Raise(1);
    ASSERT_EQ(room.heard.size(), 64u);
    EXPECT_EQ(room.heard.front(), 1000);
    EXPECT_EQ(room.heard.back(), 1063);
}

// A listener ending its own subscription keeps its captures until it returns; ending another's
// during a nested raise skips that one in the outer raise too.
TEST(Subscription, EndingItselfOrAnotherInANestedRaiseKeepsTheCallerAlive) {
    Event<int> event;
    std::vector<std::string> heard;
    Subscription self, other;
    const std::string name = "a listener whose name outgrows the small buffer";
    self = event.Subscribe([&, name](int depth) {
        if (depth == 0) event.Raise(1);
        self.Reset();
        heard.push_back(name + " at " + std::to_string(depth));  // its own closure, still alive
    });
    other = event.Subscribe([&](int depth) {
        heard.push_back("other at " + std::to_string(depth));
        other.Reset();
    });
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{name + " at 1", "other at 1", name + " at 0"}));
    EXPECT_FALSE(event.HasSubscribers());
}

// A listener may destroy the event's owner: the raise stops calling, and nothing touches the
// freed owner (ASan watches); later subscriptions' ends are no-ops.
TEST(Subscription, DestroyingTheOwnerDuringARaiseStopsItSafely) {
    struct Owner {
        Event<> closed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    Subscription first = owner->closed.Subscribe([&] { owner.reset(); });
    Subscription second = owner->closed.Subscribe([&] { ++after; });
    owner->closed.Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(second.Active());
    first.Reset();
    second.Reset();
}

// A fake one-shot timer: calls wait until Fire; the subscription cancels a waiting one.
struct FakeTimer {
    std::shared_ptr<int> self = std::make_shared<int>(0);
    std::vector<std::function<void()>> waiting;
    Subscription Schedule(std::function<void()> call) {
        waiting.push_back(std::move(call));
        return Subscription(self, [](void* s, std::uint64_t i) { ++*static_cast<int*>(s), (void)i; }, waiting.size());
    }
    int Cancelled() const { return *self; }
    void Fire() {
        auto now = std::move(waiting);
        waiting.clear();
        for (auto& c : now) c();
    }
};

// Calls still waiting are cancelled with their owner; a call that has run is forgotten
// without cancelling anything, and one the timer runs at once is not kept.
TEST(PendingCalls, CancelsWhatIsStillWaitingWhenTheOwnerGoes) {
    FakeTimer timer;
    int ran = 0;
    {
        PendingCalls calls;
        calls.Add([&](std::function<void()> c) { return timer.Schedule(std::move(c)); }, [&] { ++ran; });
        EXPECT_EQ(calls.Count(), 1u);
        timer.Fire();
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(calls.Count(), 0u);
        EXPECT_EQ(timer.Cancelled(), 0);

        calls.Add(
            [&](std::function<void()> c) {
                c();
                return timer.Schedule([] {});
            },
            [&] { ++ran; });
        EXPECT_EQ(ran, 2);
        EXPECT_EQ(calls.Count(), 0u);

        calls.Add([&](std::function<void()> c) { return timer.Schedule(std::move(c)); }, [&] { ++ran; });
        calls.Add([&](std::function<void()> c) { return timer.Schedule(std::move(c)); }, [&] { ++ran; });
    }
    EXPECT_EQ(timer.Cancelled(), 2);
}

}  // namespace
}  // namespace engine
