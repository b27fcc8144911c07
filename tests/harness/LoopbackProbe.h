#pragma once

#include <string>

#include "core/connectivity/NetworkModel.h"
#include "core/connectivity/NetworkService.h"

namespace campfire {
class GameBindings;
}

namespace campfire::testing {

// The internet check of a test game never leaves the machine: the ping goes to an address that
// fails at once and the web page is a loopback one. A closed loopback port reads as offline; a
// test that wants the game online serves the page (tests/core/connectivity/LocalHttpServer.h).
struct LoopbackProbe {
    static constexpr const char* kClosedPage = "http://127.0.0.1:9/probe";
    // The page the next booted game asks.
    static std::string& Page();
    // Binds the loopback service and a device that always has a network.
    static void Bind(GameBindings& b);
};

class LoopbackNetworkService : public NetworkService {
public:
    explicit LoopbackNetworkService(engine::di::Injector& injector);
};

class LoopbackNetworkModel : public NetworkModel {
public:
    explicit LoopbackNetworkModel(engine::di::Injector& injector);
};

}  // namespace campfire::testing
