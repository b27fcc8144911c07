#pragma once

#include <filesystem>
#include <string>

namespace engine::platform {

// The device's unique identifier for this game: 32 lower-case hex digits made at random on the
// first run and kept in the data folder ("device_id"), so it stays the same across runs and
// tells nothing about the machine itself. A kept value that is not such a text is made anew.
class DeviceId {
public:
    static std::string Get(const std::filesystem::path& dataRoot);
    static bool IsWellFormed(const std::string& id);
};

}  // namespace engine::platform
