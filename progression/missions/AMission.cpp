/*
 * Carries a mission from start or load to completion, working directly on its save entry. A
 * derived kind sets the numbers and subscribes to its event; progress then arrives through Count
 * or SetMissionUpdate, and CheckMissionComplete decides whether the target is met. Completion
 * drops the subscription, marks the entry and dispatches the signal. The save entry and config
 * must be set before a start or load, since Params() dereferences the entry unchecked.
 */
#include "progression/missions/AMission.h"

#include "base/format/TextFormatterExtensions.h"
#include "core/analytics/AnalyticsModel.h"
#include "core/audio/AudioService.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "engine/di/Injector.h"
#include "progression/missions/CompleteMissionSignal.h"
#include "progression/missions/MissionsModel.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void AMission::Inject(engine::di::Injector& injector) {
    _injector = &injector;
    _completeSignal = injector.TryGet<CompleteMissionSignal>();
    _missions = injector.TryGet<MissionsModel>();
    _resources = injector.TryGet<ResourcesModel>();
    _windows = injector.TryGet<WindowsService>();
    _audio = injector.TryGet<AudioService>();
    _analytics = injector.TryGet<AnalyticsModel>();
}

void AMission::Unsubscribe(bool /*immediately*/) { _subscription.Reset(); }

void AMission::SetConfig(const MissionConfig* baseConfig, const MissionJson& config) {
    _baseConfig = baseConfig;
    _config = config;
}

void AMission::StartMission() {
    // The base icon goes in first, so a kind can replace it from GetParameters.
    SetBaseIcon();
    GetParameters();
}

void AMission::LoadMission() {
    SetBaseIcon();
    LoadParameters();
}

void AMission::GetParameters() {
    // Recorded before the check, because completing raises the current value to the target. It
    // mutes the done sound and prevents a subscription for a goal that was already met.
    _finishedFromTheStart = IsMissionCompleted();
    // Tracked before the check, so a mission met at once still reports its start ahead of its
    // completion.
    MissionStartAnalytics();
    CheckMissionComplete(false, true);
    if (!_finishedFromTheStart) Subscribe();
}

void AMission::LoadParameters() {
    // A mission already at its target is announced again on load, without the sound or the save of
    // a live completion.
    if (IsMissionCompleted())
        CompleteMission(false);
    else
        Subscribe();
}

void AMission::SetParameters(float current, float target) {
    Params().CurrentValue = current;
    Params().TargetValue = target;
}

void AMission::SetMissionUpdate() {
    // Checked first, so listeners receive the values after any capping at the target.
    CheckMissionComplete(false, false);
    OnValueChanged();
}

void AMission::OnValueChanged() {
    if (OnMissionUpdated.HasSubscribers()) OnMissionUpdated.Raise(Params().CurrentValue, Params().TargetValue);
}

void AMission::CheckMissionComplete(bool fromLoad, bool fromStart) {
    if (Params().CurrentValue < Params().TargetValue) return;
    if (fromLoad) {
        CompleteMission(false);
        return;
    }
    // Unsubscribed before completing, so events set off by the completion aren't counted.
    Unsubscribe(false);
    CompleteMission(fromStart);
    if (_missions) _missions->Save();
    if (!_finishedFromTheStart && _audio) _audio->PlaySound(eSoundType::MissionDone);
}

void AMission::CompleteMission(bool /*fromStart*/) {
    // The flag limits analytics to one report per save entry, while the signal below goes out on
    // each call.
    if (!Params().IsCompleted) {
        Params().IsCompleted = true;
        MissionCompleteAnalytics();
    }
    // Caps overshoot: 12 of 10 is stored as 10 of 10.
    Params().CurrentValue = Params().TargetValue;
    if (_completeSignal) _completeSignal->Dispatch(this);
}

// Reaching the target exactly is enough, and a target of 0 is met from the outset.
bool AMission::IsMissionCompleted() const { return Params().TargetValue <= Params().CurrentValue; }

// At 9 of 10, an increment of 3 gives 12; the check completes the mission and caps it, and
// listeners get 10 and 10. Once completed, further counts are dropped.
void AMission::Count(double increment) {
    if (IsCompleted()) return;
    Params().CurrentValue += static_cast<float>(increment);
    // Counted progress is saved too, so a kill between two completions keeps it.
    if (_missions) _missions->SaveProgress();
    CheckMissionComplete(false, false);
    OnValueChanged();
}

void AMission::SetDescription(const std::vector<std::string>& args) {
    std::string text = _baseConfig ? _baseConfig->Description : std::string();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string token = "{" + std::to_string(i) + "}";
        // Replaces every occurrence, so "{0} of {0}" with "5" becomes "5 of 5". The search resumes
        // behind the inserted text, so an argument containing its own token can't loop forever.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + args[i].size()))
            text.replace(at, token.size(), args[i]);
    }
    Params().Description = std::move(text);
}

void AMission::SetBaseIcon() { Params().Icon = _baseConfig ? _baseConfig->Icon : std::string(); }

void AMission::SetResourceIcon(eResourceItem resource) {
    // Unless the config asks for a resource icon, the icon set earlier stays.
    if (_baseConfig && _baseConfig->IconType == eMissionIconType::Resource && _resources)
        Params().Icon = _resources->GetResourceIcon(resource);
}

void AMission::SetCraftUpgradeIcon(const CraftUpgrade& upgrade) {
    if (_baseConfig && _baseConfig->IconType == eMissionIconType::CraftUpgrade) Params().Icon = upgrade.Icon();
}

void AMission::MissionStartAnalytics() {
    if (_analytics)
        _analytics->TrackMissionStart(std::string(EnumInfo<eMissionType>::NameOf(MissionType())), Params().TargetValue, MissionID());
}

void AMission::MissionCompleteAnalytics() {
    if (_analytics)
        _analytics->TrackMissionComplete(std::string(EnumInfo<eMissionType>::NameOf(MissionType())), Params().TargetValue, MissionID());
}

std::string AMission::Idle(float value) { return TextFormatterExtensions::exToIdleFormat(value, 1, 1); }

}  // namespace campfire
