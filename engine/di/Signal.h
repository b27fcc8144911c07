#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine::di {

class SignalBase {
public:
    virtual ~SignalBase() = default;
};

// A typed message with its payload values. Listeners (and the command lists bound to it, which
// are listeners too) run synchronously, in the order they were added. A listener keeps the
// Subscription it is given, as for engine::Event: it stops listening when that goes, and the
// subscription ends quietly when the signal goes first.
//   class SellResourceSignal : public Signal<SellResourceData> {};
template <class... Args>
class Signal : public SignalBase {
public:
    using Payload = std::tuple<Args...>;
    using Listener = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription AddListener(Listener listener) { return Add(std::move(listener), false); }
    // Called at the next dispatch only.
    Subscription AddOnce(Listener listener) { return Add(std::move(listener), true); }

    void RemoveAllListeners() {
        for (auto& e : _state->listeners) e.alive = false;
        _state->Compact();
    }
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(_state->listeners.begin(), _state->listeners.end(), [](const Entry& e) { return e.alive; }));
    }

    void Dispatch(Args... args) {
        // Held for the pass: a listener may let the signal go.
        const std::shared_ptr<State> state = _state;
        ++state->depth;
        // Listeners added during the dispatch run from the next dispatch on.
        const std::size_t count = state->listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!state->listeners[i].alive) continue;
            if (state->listeners[i].once) state->listeners[i].alive = false;
            Listener call = state->listeners[i].fn;  // the entry may move if a listener adds another
            call(args...);
        }
        --state->depth;
        state->Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener fn;
        bool once;
        bool alive;
    };
    struct State {
        std::vector<Entry> listeners;
        std::uint64_t next = 1;
        int depth = 0;
        void Remove(std::uint64_t id) {
            for (auto& e : listeners)
                if (e.id == id) e.alive = false;
            Compact();
        }
        void Compact() {
            if (depth > 0) return;
            std::erase_if(listeners, [](const Entry& e) { return !e.alive; });
        }
    };
    static void End(void* state, std::uint64_t id) { static_cast<State*>(state)->Remove(id); }

    Subscription Add(Listener l, bool once) {
        const std::uint64_t id = _state->next++;
        _state->listeners.push_back(Entry{id, std::move(l), once, true});
        return Subscription(std::weak_ptr<void>(_state), &Signal::End, id);
    }

    // Shared with nothing: subscriptions only watch it.
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine::di
