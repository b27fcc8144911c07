/*
 * Steers the mission item and the panel's alpha from the missions model and its signals. Start
 * first shows the state the model is in, then listens; a new or completed mission goes to the
 * matching Show method of the item. When the reward that ends the sequence is received, the panel
 * fades and the item hides, and later requests to show the panel are refused.
 */
#include "progression/missions/ui/MissionsPanel.h"

#include "core/services/CoroutineProviderService.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/missions/AMission.h"
#include "progression/missions/CompleteMissionSignal.h"
#include "progression/missions/MissionRewardReceivedSignal.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/missions/StartNewMissionSignal.h"
#include "progression/missions/ui/MissionItem.h"
#include "progression/missions/ui/MissionsProgress.h"

namespace campfire {

void MissionsPanel::Inject(engine::di::Injector& injector) {
    _injector = &injector;
    _missions = injector.TryGet<MissionsModel>();
    _coroutines = injector.TryGet<CoroutineProviderService>();
}

void MissionsPanel::Start() {
    // Without a model or an item nothing is subscribed, which is why the handlers below use both
    // unchecked.
    if (!_missions || !_item) return;
    ShowCurrentState();
    if (auto* s = _injector->TryGet<StartNewMissionSignal>()) _started = s->AddListener([this](AMission* m) { OnStartNewMission(m); });
    if (auto* s = _injector->TryGet<CompleteMissionSignal>()) _completed = s->AddListener([this](AMission* m) { OnCompleteMission(m); });
    if (auto* s = _injector->TryGet<MissionRewardReceivedSignal>()) _rewarded = s->AddListener([this] { OnMissionRewardReceived(); });
    if (auto* s = _injector->TryGet<ShowActiveMissionItemSignal>()) _shown = s->AddListener([this](bool show) { ShowActiveMissionPanel(show); });
    if (_progress) _progress->Init();
}

// The row stops following the claims when it goes itself.
void MissionsPanel::OnDestroy() {
    _started.Reset();
    _completed.Reset();
    _rewarded.Reset();
    _shown.Reset();
    _hide.Reset();
}

void MissionsPanel::ShowCurrentState() {
    AMission* active = _missions->ActiveMission();
    if (_missions->IsSequenceCompleted() || !active) {
        SetAlpha(0.f);
        _item->Hide();
        return;
    }
    // While this is false the handlers pass onStart as true, and the item skips its wait.
    _completedInitialShow = false;
    if (active->IsCompleted())
        OnCompleteMission(active);
    else
        OnStartNewMission(active);
    _completedInitialShow = true;
}

void MissionsPanel::OnStartNewMission(AMission* mission) {
    _item->ShowWithoutAnimation();
    _item->ShowActiveMissionState(mission, !_completedInitialShow, false);
}

void MissionsPanel::OnCompleteMission(AMission* mission) {
    if (_missions->IsCurrenMissionLast()) {
        // The list's last mission never shows a reward.
        _item->Hide();
        SetAlpha(0.f);
        _missions->CompleteMissionWithoutReward(mission);
        return;
    }
    _item->ShowWithoutAnimation();
    // This path takes no onStart, so it plays its delays even on the first show.
    if (mission->FinishedFromTheStart())
        _item->ShowFinishedFromTheStartMission(mission);
    else
        _item->ShowCompleteMissionState(mission, !_completedInitialShow, false);
}

void MissionsPanel::OnMissionRewardReceived() {
    // Between missions nothing is done here; only the end of the whole sequence closes the panel.
    if (!_missions->IsSequenceCompleted() || !_coroutines) return;
    _hide = _coroutines->AfterTime(0.25f, [this] {
        _hide.Release();
        // With no group to fade, the item hides right after the 0.25 second wait; otherwise the
        // fade adds 0.4, and it hides at about 0.65.
        if (!_panelGroup) {
            _item->Hide();
            return;
        }
        GetRuntime().Tweens().Fade(*_panelGroup, 0.f, 0.4f).OnComplete([this] { _item->Hide(); }).SetLifeObject(&Object());
    });
}

void MissionsPanel::ShowActiveMissionPanel(bool state) {
    // A finished sequence blocks only showing; a request to hide still goes through.
    if (state && _missions->IsSequenceCompleted()) return;
    SetAlpha(state ? 1.f : 0.f);
}

void MissionsPanel::SetAlpha(float alpha) {
    if (_panelGroup) _panelGroup->alpha = alpha;
}

}  // namespace campfire
