#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/Subscription.h"

namespace engine {

// One-shot calls an object has scheduled for later; those still waiting are cancelled when
// the object (and with it this list) goes. `schedule` starts the timer with the call it is
// given and returns the subscription that cancels it; it may run the call at once.
class PendingCalls {
public:
    PendingCalls() = default;
    PendingCalls(const PendingCalls&) = delete;
    PendingCalls& operator=(const PendingCalls&) = delete;

    template <class Schedule>
    void Add(Schedule&& schedule, std::function<void()> call) {
        const std::uint64_t id = _next++;
        _waiting.emplace(id, Subscription{});
        Subscription held = schedule([this, id, call = std::move(call)] {
            if (auto it = _waiting.find(id); it != _waiting.end()) {
                it->second.Release();  // the timer is running this very call
                _waiting.erase(it);
            }
            call();
        });
        if (auto it = _waiting.find(id); it != _waiting.end())
            it->second = std::move(held);
        else
            held.Release();  // already run inside `schedule`
    }

    std::size_t Count() const { return _waiting.size(); }

private:
    std::unordered_map<std::uint64_t, Subscription> _waiting;
    std::uint64_t _next = 1;
};

}  // namespace engine
