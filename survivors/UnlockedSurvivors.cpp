/*
 * Forwards the island's questions straight to the survivors model and keeps no state of its own.
 */
#include "survivors/UnlockedSurvivors.h"

#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

UnlockedSurvivors::UnlockedSurvivors(engine::di::Injector& injector) : _survivors(injector.Get<SurvivorsModel>()) {}

int UnlockedSurvivors::UnlockedSurvivorsCount() const { return _survivors.GetUnlockedSurvivorsCount(); }

std::pair<int, int> UnlockedSurvivors::UnlockedSurvivorLevels() const { return _survivors.GetAvargeSurvivorLevel(); }

// The wrapper drops the survivor pointer, so listeners learn of an unlock but not whose it was.
engine::Subscription UnlockedSurvivors::SubscribeSurvivorUnlocked(std::function<void()> listener) {
    return _survivors.OnSurvivorUnlocked.Subscribe([listener = std::move(listener)](Survivor*) { listener(); });
}

}  // namespace campfire
