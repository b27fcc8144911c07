/*
 * Keeps a mark in step with two counts in the survivors model. Unlock and assignment events both
 * lead to Check, which recounts from scratch, so no state is carried between events.
 */
#include "survivors/locked/AssigmentNotificationChecker.h"

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void AssigmentNotificationChecker::ReadFields(AssigmentNotificationChecker& c, const engine::ComponentFields& f) {
    f.ReadObject("notification", c.notification);
}

void AssigmentNotificationChecker::Inject(engine::di::Injector& injector) { _survivors = &injector.Get<SurvivorsModel>(); }

void AssigmentNotificationChecker::Start() {
    if (_survivors) {
        _unlocked = _survivors->OnSurvivorUnlocked.Subscribe([this](Survivor*) { Check(); });
        _assigned = _survivors->OnSurvivorUpdateAssignStatus.Subscribe([this] { Check(); });
    }
    // The events report only later changes, so the first state is set here.
    Check();
}

void AssigmentNotificationChecker::OnDestroy() {
    // The callbacks capture this object and must not outlive it.
    _unlocked.Reset();
    _assigned.Reset();
}

void AssigmentNotificationChecker::Check() {
    if (!notification || !_survivors) return;
    // 3 assigned of 4 unlocked shows the mark; 4 of 4, or 0 of 0, hides it.
    notification->SetActive(_survivors->GetAssignedSurvivorsCount() < _survivors->GetUnlockedSurvivorsCount());
}

}  // namespace campfire
