#pragma once

#include <filesystem>
#include <string>

namespace engine::di {
class Injector;
}

namespace campfire {

// Two identifiers bound to this device (the game offers them but uses neither).
class UniqIdsProviderService {
public:
    // Takes the data folder from a bound engine::platform::DataFolder.
    explicit UniqIdsProviderService(engine::di::Injector& injector);
    explicit UniqIdsProviderService(std::filesystem::path dataRoot);

    // "user_" followed by the device identifier.
    std::string UnicUserID() const;
    // "server_" followed by the same identifier.
    std::string UnicServerID() const;

private:
    const std::string& DeviceId() const;

    std::filesystem::path _dataRoot;
    mutable std::string _deviceId;  // read on first use
};

}  // namespace campfire
