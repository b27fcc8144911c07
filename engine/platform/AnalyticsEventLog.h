#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/AnalyticsParameter.h"

namespace engine::platform {

// What the analytics stand-ins would send, one JSON object per line, appended to a file so a
// developer can read it. Each line is written whole or not at all.
class AnalyticsEventLog {
public:
    explicit AnalyticsEventLog(std::filesystem::path file);

    // {"client":"analytics","event":"loading_start","params":[["user_pseudo_id","abc"],...]}
    bool Append(std::string_view client, std::string_view eventName, const AnalyticsParameters& parameters);
    bool Append(std::string_view client, std::string_view eventName, const std::map<std::string, std::string>& values);

    const std::filesystem::path& File() const { return _file; }

private:
    bool AppendLine(const std::string& line);

    std::filesystem::path _file;
};

}  // namespace engine::platform
