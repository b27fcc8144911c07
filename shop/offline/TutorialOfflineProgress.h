#pragma once

#include "progression/tutorial/ITutorialOfflineProgress.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class OfflineProgressModel;

// The offline progress as the tutorial model asks it.
class TutorialOfflineProgress : public ITutorialOfflineProgress {
public:
    explicit TutorialOfflineProgress(engine::di::Injector& injector);
    void SaveLastExitDateTime() override;
    bool IsOfflinePopupShowing() const override;

private:
    OfflineProgressModel& _offline;
};

}  // namespace campfire
