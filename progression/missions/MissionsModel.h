#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/saves/ASavableModel.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionJson.h"
#include "progression/missions/MissionsModelSave.h"

namespace engine {
class Transform;
}

namespace campfire {

class MissionsConfig;

// The mission sequence of the current map and the mission running now: builds the sequence
// from the map's list, starts, loads and pays missions.
class MissionsModel : public ASavableModel<MissionsModelSave> {
public:
    static constexpr int MissionsProgressNumber = 7;

    explicit MissionsModel(engine::di::Injector& injector);
    ~MissionsModel() override;

    // Loads or starts the current mission; once per game context, last of the feature models.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // The claim of a completed mission; the particles fly from the transform (none: the origin).
    void ReceiveMissionReward(AMission* mission, const engine::Transform* rewardTransform);
    // Ends the list's last mission, unpaid.
    void CompleteMissionWithoutReward(AMission* mission);
    // The milestones of the progress row.
    std::vector<MissionJson> GetProgressMissions() const;
    bool IsMissionCompleted(std::int32_t id) const;
    bool IsCurrenMissionLast() const;
    bool IsMissionLast(std::int32_t id) const;
    const MissionJson* GetNextMissionJson(std::int32_t lastMissionId) const;
    const MissionJson* GetMissionConfig(std::int32_t id) const;
    // The id of the list's first mission of that kind, -1 when none.
    std::int32_t FilterMissionID(eMissionType type) const;
    // Schedules the delayed write.
    void Save() { SavesUpdate(); }
    // The same for counted progress: once a frame is enough, however many events it counts.
    void SaveProgress();
    void CompleteCurrentMissionByCheats();

    AMission* ActiveMission() const { return _activeMission.get(); }
    MissionsModelSave& MissionsSave() { return *SaveData; }
    const std::vector<MissionJson>& MissionsListJson() const { return _missionsList; }
    const MissionsConfig* Config() const { return _config; }
    bool IsSequenceCompleted() const { return SaveData->Sequence && SaveData->Sequence->IsCompleted; }

private:
    void CheckRanges();
    void LoadConfigs();
    void SetNewSequence();
    void TryStartNextMission();
    void TryStartMission();
    void StartMission(const MissionJson& config);
    void LoadMission(MissionSave& save);
    std::unique_ptr<AMission> CreateMission(const MissionJson& config);
    void CompleteMission(AMission* mission);
    void AddReward(const AMission& mission, const engine::Transform* rewardTransform);
    std::vector<MissionJson> GetLastMissions(int count) const;

    engine::di::Injector& _injector;
    std::vector<MissionJson> _missionsList;
    const MissionsConfig* _config = nullptr;
    std::unique_ptr<AMission> _activeMission;
    // The claimed mission stays until the next claim: the claim may run inside its own calls.
    std::unique_ptr<AMission> _claimed;
    // The claimed mission's record lives as long as the mission: a count that completed it may
    // still be on its way out.
    std::shared_ptr<MissionSave> _claimedSave;
    bool _initialized = false;
    std::int64_t _progressSavedFrame = -1;
    std::shared_ptr<MissionsModel*> _self = std::make_shared<MissionsModel*>(this);
};

}  // namespace campfire
