#include "engine/platform/AnalyticsLogFile.h"

#include "engine/di/Injector.h"
#include "engine/platform/DataFolder.h"

namespace engine::platform {

std::filesystem::path AnalyticsLogFile::In(engine::di::Injector& injector) {
    // A bare runtime has no data folder bound: the default one.
    if (auto* folder = injector.TryGet<DataFolder>()) return folder->Root() / kFileName;
    return DataFolder::DefaultRoot() / kFileName;
}

}  // namespace engine::platform
