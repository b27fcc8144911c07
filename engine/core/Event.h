#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// A plain multicast callback raised synchronously. A listener keeps the Subscription that
// Subscribe returns as a member: it unsubscribes when the listener goes, and is harmless when
// the event goes first, so no callback outlives its owner. During a raise a listener may
// subscribe, unsubscribe itself or another, or destroy the event's owner.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // An event belongs to its owner: copies would share or drop listeners, so there are none.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A raise still running keeps the state; it stops calling once the event is gone.
    ~Event() { _state->gone = true; }

    Subscription Subscribe(Callback callback) {
        const Token t = _state->next++;
        // Each callback lives on its own so a raise can call it in place while the list grows.
        _state->subs.push_back({t, std::make_unique<Callback>(std::move(callback))});
        return Subscription(std::weak_ptr<void>(_state), &Event::EndSubscription, t);
    }
    // Drops every listener; their subscriptions then end as no-ops.
    void Clear() {
        for (auto& s : _state->subs) s.token = 0;
        _state->Compact();
    }
    bool HasSubscribers() const {
        return std::any_of(_state->subs.begin(), _state->subs.end(), [](const Sub& s) { return s.token != 0; });
    }
    void Raise(Args... args) {
        // Held here, not through this: a listener may destroy the event's owner.
        const std::shared_ptr<State> keep = _state;
        State& state = *keep;
        ++state.depth;
        const std::size_t n = state.subs.size();
        for (std::size_t i = 0; i < n && !state.gone; ++i) {
            // An ended listener is only marked while a raise runs, so the one called stays alive.
            if (state.subs[i].token == 0) continue;
            Callback& cb = *state.subs[i].callback;
            cb(args...);
        }
        --state.depth;
        state.Compact();
    }

private:
    using Token = std::uint64_t;
    struct Sub {
        Token token;  // 0 once ended
        std::unique_ptr<Callback> callback;
    };
    struct State {
        std::vector<Sub> subs;
        Token next = 1;
        int depth = 0;
        bool gone = false;
        void Remove(Token token) {
            for (auto& s : subs)
                if (s.token == token) s.token = 0;
            Compact();
        }
        void Compact() {
            if (depth == 0) std::erase_if(subs, [](const Sub& s) { return s.token == 0; });
        }
    };
    static void EndSubscription(void* state, std::uint64_t token) { static_cast<State*>(state)->Remove(token); }

    // Shared only with a raise in progress: subscriptions just watch it, to end quietly once
    // the event is gone.
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
