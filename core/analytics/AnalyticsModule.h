#pragma once

#include <map>
#include <string>

namespace campfire {

// Base of the two analytics clients' modules.
class AnalyticsModule {
public:
    virtual ~AnalyticsModule() = default;

protected:
    // Kept for the console views that would show sent events; shows nothing yet.
    void ShowLog(const std::string&, const std::map<std::string, std::string>&, const char*) {}
};

}  // namespace campfire
