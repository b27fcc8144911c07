/*
 * A small HTTP server for tests, built on POSIX sockets. The constructor opens the port and starts
 * a thread in Serve(), which handles connections one after another. The test's thread shares only
 * atomics with it while it runs: the request count and the stop flag.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A web server on 127.0.0.1 that answers every GET with one status and "Date" header (none when
// empty), or accepts and never answers (status 0). Counts the requests it saw.
class LocalHttpServer {
public:
    static constexpr const char* kDate = "Wed, 30 Dec 2026 08:00:00 GMT";

    explicit LocalHttpServer(int status, std::string date = kDate) : _status(status), _date(std::move(date)) {
        _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port; getsockname then tells which one, for Url().
        addr.sin_port = 0;
        ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(_listen, 8);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The join comes before the closes, because Serve() uses _listen and adds to _open until
        // its loop ends.
        _stop = true;
        _thread.join();
        for (int fd : _open) ::close(fd);
        ::close(_listen);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/probe"; }
    int Requests() const { return _requests; }

private:
    void Serve() {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            // The 20 ms limit lets the loop look at _stop regularly, so the destructor isn't stuck
            // behind a wait for a client.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::string request;
            char buffer[1024];
            // Headers may arrive in pieces, so reading goes on to the blank line that ends them. A
            // second of silence, a closed connection or an error ends it early.
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd c{fd, POLLIN, 0};
                if (::poll(&c, 1, 1000) <= 0) break;
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // Counted before the answer is sent, so a client that holds its response finds itself
            // already counted.
            ++_requests;
            if (_status == 0) {
                _open.push_back(fd);  // accepted, never answered
                continue;
            }
            // A redirect points at a closed port of this same host: following it would fail.
            std::string response = "HTTP/1.1 " + std::to_string(_status) + " Probe\r\nContent-Length: 2\r\n" +
                                   (_date.empty() ? std::string() : "Date: " + _date + "\r\n") +
                                   (_status / 100 == 3 ? "Location: http://127.0.0.1:1/elsewhere\r\n" : "") +
                                   "Connection: close\r\n\r\nok";
            ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(fd);
        }
    }

    int _status;
    std::string _date;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    // Touched only by the server thread until the join, so it needs no lock.
    std::vector<int> _open;
    std::thread _thread;
};

}  // namespace testsupport
