#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// A listener's hold on a source (an event, a tick list, a timer). Going out of scope, being
// reset or being assigned over ends the subscription; when the source has gone first it ends
// quietly. Move-only: the owner of the callback keeps it as a member.
class [[nodiscard]] Subscription {
public:
    using End = void (*)(void* source, std::uint64_t token);

    Subscription() = default;
    Subscription(std::weak_ptr<void> source, End end, std::uint64_t token)
        : _source(std::move(source)), _end(end), _token(token) {}
    ~Subscription() { Reset(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _source(std::move(other._source)), _end(std::exchange(other._end, nullptr)), _token(std::exchange(other._token, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _source = std::move(other._source);
            _end = std::exchange(other._end, nullptr);
            _token = std::exchange(other._token, 0);
        }
        return *this;
    }

    void Reset() {
        const End end = std::exchange(_end, nullptr);
        if (auto source = _source.lock(); source && end) end(source.get(), _token);
        _source.reset();
        _token = 0;
    }
    // Lets go without ending: for a one-shot source whose call is running now.
    void Release() {
        _source.reset();
        _end = nullptr;
        _token = 0;
    }
    // Held and the source still there (a finished one-shot source may still count as held).
    bool Active() const { return _end && !_source.expired(); }
    explicit operator bool() const { return Active(); }

private:
    std::weak_ptr<void> _source;
    End _end = nullptr;
    std::uint64_t _token = 0;
};

}  // namespace engine
