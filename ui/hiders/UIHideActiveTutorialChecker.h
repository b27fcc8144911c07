#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "base/enums/eTutorials.h"
#include "ui/hiders/AUIHideChecker.h"

namespace campfire {

class ITutorialProgress;

// Hides while a tutorial of the blacklist runs. After such a tutorial the element comes back
// unless the tutorial is in the complete-not-show list or another blacklisted one starts next.
class UIHideActiveTutorialChecker : public AUIHideChecker {
public:
    std::vector<eTutorials> _tutorialBlacklist;
    std::vector<eTutorials> _tutorialCompleteNotShowList;

    void InjectChecker(engine::di::Injector& injector) override;
    void CheckConditions() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnTutorialCompleted(eTutorials id);
    ITutorialProgress* _tutorials = nullptr;
    engine::Subscription _started, _completed;
};

}  // namespace campfire
