#pragma once

#include <memory>

#include "core/saves/ASavableModel.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionsModelSave.h"

namespace campfire {

// The mission sequence of the current map and the mission running now.
class MissionsModel : public ASavableModel<MissionsModelSave> {
public:
    explicit MissionsModel(engine::di::Injector& injector);

    // Loads or starts the current mission; once per game context, last of the feature models.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // The mission running now, or null.
    std::unique_ptr<AMission> _activeMission;

private:
    void CheckRanges();
    bool _initialized = false;
};

}  // namespace campfire
