#pragma once

#include <filesystem>

namespace engine::di {
class Injector;
}

namespace engine::platform {

// "analytics.jsonl" in the bound data folder (the default data folder when none is bound).
class AnalyticsLogFile {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static std::filesystem::path In(engine::di::Injector& injector);
};

}  // namespace engine::platform
