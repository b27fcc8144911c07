#pragma once

#include <chrono>
#include <string>

namespace engine::platform {

// One ICMP echo to an IPv4 address, through an unprivileged datagram socket (no raw socket, no
// command is run). Start sends it; Poll, called once per frame, picks up the answer without
// blocking. Where the system does not allow such sockets (net.ipv4.ping_group_range), the ping
// is done at once with no time and says so in Error().
class Ping {
public:
    explicit Ping(std::string address);
    virtual ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    virtual void Poll();
    virtual bool IsDone() const { return _done; }
    // The echo time in milliseconds; -1 until an answer came (or when none will).
    virtual int Time() const { return _timeMs; }
    // Why there is no answer ("" while waiting or after an answer).
    const std::string& Error() const { return _error; }
    // Whether the last ping could open its socket at all.
    bool Supported() const { return _supported; }

protected:
    // For stand-ins: no socket, nothing sent.
    struct NoSocket {};
    explicit Ping(NoSocket) {}

private:
    void Fail(std::string why, bool done);

    std::string _address;
    int _socket = -1;
    unsigned short _sequence = 0;
    std::chrono::steady_clock::time_point _sent;
    int _timeMs = -1;
    bool _done = false;
    bool _supported = true;
    std::string _error;
};

}  // namespace engine::platform
