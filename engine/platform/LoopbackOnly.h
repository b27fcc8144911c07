#pragma once

#include <string_view>

namespace engine::platform {

// Tests, benchmarks and scripted runs set CAMPFIRE_LOOPBACK_ONLY=1: then the probes (ping and
// HTTP) refuse any address outside this machine (127.0.0.0/8, ::1), with a log line, whatever a
// configuration names. Names are refused too: resolving one already sends a packet.
class LoopbackOnly {
public:
    // Read from the environment at each call (tests switch it).
    static bool Active();
    // A numeric loopback address ("127.0.0.1", "::1", "[::1]").
    static bool IsLoopbackAddress(std::string_view host);
    // A URL whose host is a numeric loopback address ("http://127.0.0.1:8080/").
    static bool IsLoopbackUrl(std::string_view url);
    // Whether the probe may go to `address`, or to `url` (an http or https one off loopback is
    // refused; other schemes are left to the request, which takes only those two); logs a refusal.
    static bool AllowAddress(std::string_view address);
    static bool AllowUrl(std::string_view url);
};

}  // namespace engine::platform
