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
// the event goes first, so no callback outlives its owner. Removal during a raise is safe.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // An event belongs to its owner: copies would share or drop listeners, so there are none.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Callback callback) {
        const Token t = _state->next++;
        _state->subs.push_back({t, std::move(callback)});
        return Subscription(std::weak_ptr<void>(_state), &Event::EndSubscription, t);
    }
    // Drops every listener; their subscriptions then end as no-ops.
    void Clear() {
        for (auto& s : _state->subs) s.callback = nullptr;
        _state->Compact();
    }
    bool HasSubscribers() const {
        return std::any_of(_state->subs.begin(), _state->subs.end(), [](const Sub& s) { return static_cast<bool>(s.callback); });
    }
    void Raise(Args... args) {
        State& state = *_state;
        ++state.depth;
        const std::size_t n = state.subs.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!state.subs[i].callback) continue;
            auto cb = state.subs[i].callback;
            cb(args...);
        }
        --state.depth;
        state.Compact();
    }

private:
    using Token = std::uint64_t;
    struct Sub {
        Token token;
        Callback callback;
    };
    struct State {
        std::vector<Sub> subs;
        Token next = 1;
        int depth = 0;
        void Remove(Token token) {
            for (auto& s : subs)
                if (s.token == token) s.callback = nullptr;
            Compact();
        }
        void Compact() {
            if (depth == 0) std::erase_if(subs, [](const Sub& s) { return !s.callback; });
        }
    };
    static void EndSubscription(void* state, std::uint64_t token) { static_cast<State*>(state)->Remove(token); }

    // Shared with nothing: subscriptions only watch it, to end quietly once the event is gone.
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
