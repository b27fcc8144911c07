#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A plain multicast callback raised synchronously. Subscribers keep the token to remove
// themselves; removal during a raise is safe.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;
    using Callback = std::function<void(Args...)>;

    Token Add(Callback callback) {
        const Token t = _next++;
        _subs.push_back({t, std::move(callback)});
        return t;
    }
    void Remove(Token token) {
        for (auto& s : _subs)
            if (s.token == token) s.callback = nullptr;
        Compact();
    }
    bool HasSubscribers() const {
        return std::any_of(_subs.begin(), _subs.end(), [](const Sub& s) { return static_cast<bool>(s.callback); });
    }
    void Raise(Args... args) {
        ++_depth;
        const std::size_t n = _subs.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!_subs[i].callback) continue;
            auto cb = _subs[i].callback;
            cb(args...);
        }
        --_depth;
        Compact();
    }

private:
    struct Sub {
        Token token;
        Callback callback;
    };
    void Compact() {
        if (_depth == 0) std::erase_if(_subs, [](const Sub& s) { return !s.callback; });
    }
    std::vector<Sub> _subs;
    Token _next = 1;
    int _depth = 0;
};

}  // namespace engine
