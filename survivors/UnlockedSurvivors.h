#pragma once

#include "world/campfire/IUnlockedSurvivors.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class SurvivorsModel;

// The survivors model's answers for the island below it.
class UnlockedSurvivors : public IUnlockedSurvivors {
public:
    explicit UnlockedSurvivors(engine::di::Injector& injector);

    int UnlockedSurvivorsCount() const override;
    std::pair<int, int> UnlockedSurvivorLevels() const override;
    engine::Subscription SubscribeSurvivorUnlocked(std::function<void()> listener) override;

private:
    SurvivorsModel& _survivors;
};

}  // namespace campfire
