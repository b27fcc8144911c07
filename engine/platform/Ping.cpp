/*
 * Sends one ICMP echo from the constructor and reads the reply in Poll through a non-blocking
 * socket. Failures go through Fail, which closes the socket and marks the ping done, so later
 * Polls return at once. The sequence number, drawn from a process-wide counter, ties a reply to
 * its request.
 */
#include "engine/platform/Ping.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "engine/platform/LoopbackOnly.h"

namespace engine::platform {

namespace {
// Sixteen bits like the ICMP field, so it wraps from 65535 to 0.
std::atomic<unsigned short> g_sequence{1};
}

Ping::Ping(std::string address) : _address(std::move(address)) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, _address.c_str(), &to.sin_addr) != 1) {
        Fail("\"" + _address + "\" is not an IPv4 address", true);
        return;
    }
    if (!LoopbackOnly::AllowAddress(_address)) {
        Fail("refused: \"" + _address + "\" is outside loopback", true);
        return;
    }
    _socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (_socket < 0) {
        _supported = false;
        Fail(std::string("this system allows no unprivileged ICMP socket (") + std::strerror(errno) + ")", true);
        return;
    }
    icmphdr echo{};
    echo.type = ICMP_ECHO;
    _sequence = g_sequence++;
    echo.un.echo.sequence = htons(_sequence);
    // The kernel fills in the identifier and the checksum of a datagram ICMP socket.
    _sent = std::chrono::steady_clock::now();
    if (::sendto(_socket, &echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0)
        Fail(std::string("the echo could not be sent (") + std::strerror(errno) + ")", true);
}

Ping::~Ping() {
    if (_socket >= 0) ::close(_socket);
}

// The caller builds the text before this body runs, so an errno in it is that of the failed call,
// not of the close below.
void Ping::Fail(std::string why, bool done) {
    _error = std::move(why);
    _done = done;
    if (done && _socket >= 0) {
        ::close(_socket);
        _socket = -1;
    }
}

void Ping::Poll() {
    if (_done || _socket < 0) return;
    unsigned char buffer[256];
    while (true) {
        const ssize_t n = ::recv(_socket, buffer, sizeof buffer, 0);
        if (n < 0) {
            // Nothing has arrived yet, or a signal cut in: the next Poll tries again.
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
            Fail(std::string("no answer (") + std::strerror(errno) + ")", true);
            return;
        }
        if (static_cast<std::size_t>(n) < sizeof(icmphdr)) continue;
        icmphdr reply{};
        std::memcpy(&reply, buffer, sizeof reply);
        // Anything but the reply to this echo is skipped, and the loop reads the next queued
        // datagram.
        if (reply.type != ICMP_ECHOREPLY || ntohs(reply.un.echo.sequence) != _sequence) continue;
        const auto elapsed = std::chrono::steady_clock::now() - _sent;
        // The time runs until the Poll that reads the reply. Whole milliseconds are rounded down,
        // so 0.4 ms gives 0, which is an answer, unlike -1.
        _timeMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        _done = true;
        ::close(_socket);
        _socket = -1;
        return;
    }
}

}  // namespace engine::platform
