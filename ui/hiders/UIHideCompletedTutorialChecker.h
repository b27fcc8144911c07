#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "base/enums/eTutorials.h"
#include "ui/hiders/AUIHideChecker.h"

namespace campfire {

class ITutorialProgress;

// Shows once every tutorial of its list is completed (at once for an empty list).
class UIHideCompletedTutorialChecker : public AUIHideChecker {
public:
    std::vector<eTutorials> _tutorialBlacklist;

    void InjectChecker(engine::di::Injector& injector) override;
    void CheckConditions() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    ITutorialProgress* _tutorials = nullptr;
    engine::Subscription _completed;
};

}  // namespace campfire
