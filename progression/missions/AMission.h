#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "progression/missions/MissionConfig.h"
#include "progression/missions/MissionJson.h"
#include "progression/missions/MissionsModelSave.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class AnalyticsModel;
class AudioService;
class CompleteMissionSignal;
class CraftUpgrade;
class MissionsModel;
class ResourcesModel;
class WindowsService;

// A running mission over its save entry: start, load, count, complete. The kinds derive from it.
class AMission {
public:
    virtual ~AMission() = default;

    // Takes the base's models; a kind that reads more calls this first.
    virtual void Inject(engine::di::Injector& injector);
    // Adds the one handler of the kind's event.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe(bool immediately);
    // Start: the kind fills target, current, description and icon, then calls this.
    virtual void GetParameters();
    // Load: the kind rebuilds its state from the config, then calls this.
    virtual void LoadParameters();
    // The go button.
    virtual void FocusOnMissionTarget() {}

    void SetMissionSave(MissionSave& save) { _save = &save; }
    void SetConfig(const MissionConfig* baseConfig, const MissionJson& config);
    void StartMission();
    void LoadMission();
    void SetParameters(float current, float target);
    void SetMissionUpdate();
    void OnValueChanged();
    void CheckMissionComplete(bool fromLoad, bool fromStart);
    void CompleteMission(bool fromStart);
    bool IsMissionCompleted() const;
    void SetDescription(const std::vector<std::string>& args);
    void SetSpecialDescription(std::string text) { Params().Description = std::move(text); }
    void SetBaseIcon();
    void SetResourceIcon(eResourceItem resource);
    void SetCraftUpgradeIcon(const CraftUpgrade& upgrade);

    MissionParameters& Params() { return _save->MissionParameters; }
    const MissionParameters& Params() const { return _save->MissionParameters; }
    std::int32_t MissionID() const { return _save ? _save->Id : 0; }
    float MissionBaseParameter() const { return _config.Parameter; }
    eMissionType MissionType() const { return _config.MissionType; }
    const MissionJson& Config() const { return _config; }
    const MissionRewardJson& Reward() const { return _config.Reward; }
    bool FinishedFromTheStart() const { return _finishedFromTheStart; }
    bool IsCompleted() const { return _save && _save->MissionParameters.IsCompleted; }

    engine::Event<float, float> OnMissionUpdated;

protected:
    // The counting step of every kind's handler.
    void Count(double increment);
    // Load of a counting kind: the saved progress toward the configured target.
    void LoadCounting() {
        if (!IsCompleted()) SetParameters(Params().CurrentValue, _config.Parameter);
    }
    // Load of a state kind: 1 when the wanted state holds.
    void LoadState(float current) {
        if (!IsCompleted()) SetParameters(current, 1);
    }
    void MissionStartAnalytics();
    void MissionCompleteAnalytics();
    // "1.2K" as the mission texts write numbers.
    static std::string Idle(float value);

    engine::di::Injector* _injector = nullptr;
    CompleteMissionSignal* _completeSignal = nullptr;
    MissionsModel* _missions = nullptr;
    ResourcesModel* _resources = nullptr;
    WindowsService* _windows = nullptr;
    AudioService* _audio = nullptr;
    AnalyticsModel* _analytics = nullptr;

    MissionSave* _save = nullptr;
    const MissionConfig* _baseConfig = nullptr;
    MissionJson _config;
    bool _finishedFromTheStart = false;
    engine::Subscription _subscription;
};

}  // namespace campfire
