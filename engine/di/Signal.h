#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace engine::di {

using ListenerId = std::uint64_t;

class SignalBase {
public:
    virtual ~SignalBase() = default;
    virtual void RemoveListener(ListenerId id) = 0;
};

// A typed message with its payload values. Listeners (and the command lists bound to it, which
// are listeners too) run synchronously, in the order they were added.
//   class SellResourceSignal : public Signal<SellResourceData> {};
template <class... Args>
class Signal : public SignalBase {
public:
    using Payload = std::tuple<Args...>;
    using Listener = std::function<void(const Args&...)>;

    ListenerId AddListener(Listener listener) { return Add(std::move(listener), false); }
    ListenerId AddOnce(Listener listener) { return Add(std::move(listener), true); }

    void RemoveListener(ListenerId id) override {
        for (auto& e : _listeners)
            if (e.id == id) e.alive = false;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : _listeners) e.alive = false;
        Compact();
    }
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(std::count_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return e.alive; }));
    }

    void Dispatch(Args... args) {
        ++_depth;
        // Listeners added during the dispatch run from the next dispatch on.
        const std::size_t count = _listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!_listeners[i].alive) continue;
            if (_listeners[i].once) _listeners[i].alive = false;
            Listener call = _listeners[i].fn;  // the entry may move if a listener adds another
            call(args...);
        }
        --_depth;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool once;
        bool alive;
    };
    ListenerId Add(Listener l, bool once) {
        const ListenerId id = _nextId++;
        _listeners.push_back(Entry{id, std::move(l), once, true});
        return id;
    }
    void Compact() {
        if (_depth > 0) return;
        std::erase_if(_listeners, [](const Entry& e) { return !e.alive; });
    }

    std::vector<Entry> _listeners;
    ListenerId _nextId = 1;
    int _depth = 0;
};

}  // namespace engine::di
