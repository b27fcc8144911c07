#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "config/MapDataSlimesCommonJson.h"
#include "config/MapDataSlimesGenerationJson.h"
#include "config/eUnitStats.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "units/slimes/MapSlimesModelSave.h"

namespace engine {
class Random;
}

namespace campfire {

class AnalyticsModel;
class GameUpdateProviderService;
class ITutorialProgress;
class MapFacilitiesModel;
class MapObjectivesModel;
class SlimePortal;
class SlimeSpawnZone;
class SlimesAttackFinishSignal;
class Unit;

// Slime waves on the map: the cooldown between waves, the portals and volleys of a running wave,
// the live slimes, the milestone chest every fifth wave and the campfire freeze slimes cause.
// It owns all of this state; spawn zones do the scene work it asks for.
class MapSlimesModel : public ASavableModel<MapSlimesModelSave> {
public:
    static constexpr int kRewardWave = 5;
    // Timers cut outside the tick stop just above 0, so the next tick ends them with their events.
    static constexpr float kEndOnNextTick = 0.01f;
    static constexpr float kSkippedCooldownLeft = 0.016f;
    static constexpr float kDefaultFreezeTime = 30.f;

    explicit MapSlimesModel(engine::di::Injector& injector);
    ~MapSlimesModel() override;

    // Replaces both documents (tools and tests); the stats tables are built again.
    void ApplyConfigs(MapDataSlimesCommonJson common, MapDataSlimesGenerationJson generation);
    const MapDataSlimesCommonJson& Common() const { return _jsonCommon; }
    const MapDataSlimesGenerationJson& Generation() const { return _jsonGeneration; }

    bool FeatureReady() const { return _campfireLevel >= _jsonCommon.Common.FeatureUnlockedAt; }
    bool IsAttackActive() const { return SaveData->Attack.AttackActive; }
    int AttackWaveIndex() const { return SaveData->WaveIdx; }
    int RewardWave() const { return kRewardWave; }
    bool HasClaimedRewrad() const { return SaveData->ClaimedReward; }
    bool CanClaimSlimesRewrad() const;
    bool HasSlimesLeft() const { return !_slimesActive.empty(); }
    int ActiveSlimes() const { return static_cast<int>(_slimesActive.size()); }
    const std::vector<Unit*>& LiveSlimes() const { return _slimesActive; }
    float Timer() const { return SaveData->Timings.Timer; }
    float TimerTotal() const { return SaveData->Timings.TimeTotal; }
    float GroupDelay() const { return SaveData->Timings.GroupDelay; }
    bool IsDebuffActive() const { return SaveData->Timings.CampfireDebuffTimer > 0.f; }
    float DebuffTimeLeft() const { return SaveData->Timings.CampfireDebuffTimer; }
    float DebuffTimeMax() const;
    int CampfireLevel() const { return _campfireLevel; }
    // The scripted slimes tutorial is the one running.
    bool SlimesTutorialRunning() const;

    // Starts the next wave; nothing while one runs. A wave that would get no portal is refused
    // (logged) and the model stays ready.
    void StartSlimeAttack();
    bool TryClaimRewradForSlimes();
    void TrySkipCooldownTime(float timeToSkip);
    // Cooldown progress while the game was closed.
    void OfflineTick(float delta);

    // The recipe of wave `waveIdx` (-1: the current wave); null without any wave record.
    const SlimeWaveInfo* GetWaveInfo(int waveIdx = -1) const;
    const SlimeGroupInfo* GetGroupInfo(int groupID) const;
    // Null below the first campfire record.
    const CampfireSlimeInfo* GetCampfireInfo(int campfireLevel = -1) const;
    // The cooldown after a finished wave: the wave record chosen by the campfire level.
    float GetCooldownTime() const;
    int GetSlimesLeftInWave() const { return SaveData->Attack.SlimesLeft; }
    int GetSlimesTotal() const { return SaveData->Attack.SlimesTotal < 2 ? 1 : SaveData->Attack.SlimesTotal; }
    const std::map<eUnitStats, float>& GetStatsFor(eSlimeType type) const;
    float GetRewardMultiplier(eSlimeType type) const;

    // The planned spawning time of a wave: first volley delay, the slowest group coming out
    // (NextUnitDelay × (m − 1) × m for the largest group size m) and the pauses between volleys.
    static float PlannedSpawnTime(float firstDelay, float nextUnitDelay, int largestGroup, float nextGroupDelay, int volleys);

    void RegisterSpawnZone(SlimeSpawnZone& zone);
    void UnregisterSpawnZone(SlimeSpawnZone& zone);
    void RegisterSlime(Unit& unit, int zoneID);
    void UnregisterSlime(Unit& unit);
    // The zone's group ended before `missing` of its slimes came out: they never will.
    void GroupCutShort(int missing);

    bool HadPortalOnExit(int zoneID) const;
    bool HadSlimesOnExit(int zoneID) const;
    std::vector<MapPortalInfo> GetSavedPortalData(int zoneID);
    void RestorePortalFromSave(SlimeSpawnZone& zone, SlimePortal& portal, const SlimeGroupGenInfo& generationData);
    std::vector<MapSlimeInfo> GetSavedSlimesData(int zoneID);

    void SlimeReachedCampfire(Unit& unit);
    float ReduceFreezeTimeByTap();
    void CampfireLevelUp();
    Unit* GetCloststToCampfireSlime() const;
    SlimePortal* GetCloststToCampfirePortal() const;

    // The model's per-frame step (subscribed to the game's update service).
    void ModelTick(float dt);

    // Debug console options.
    void cheats_SetSlimeWave(int waveID);
    void cheats_SetDebuffTime(float time);
    void cheats_EndWave();

    engine::Event<> OnSlimesStateChanged;
    engine::Event<> OnCountChanged;
    engine::Event<> OnDebuffStatusChanged;

private:
    void CheckRanges();
    void BuildUnitStats();
    void ReadCampfireLevel();

    void TryTriggerNextGroup(float dt);
    void TryFinishSlimeAttack();
    void HidePortals();
    void DetachSlime(Unit& unit);
    void ReconcileSlimesLeft();
    std::optional<glm::vec3> CampfirePosition() const;

    engine::Random& _random;
    GameUpdateProviderService* _updates = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    MapObjectivesModel* _objectives = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    AnalyticsModel* _analytics = nullptr;
    SlimesAttackFinishSignal* _finishSignal = nullptr;

    MapDataSlimesCommonJson _jsonCommon;
    MapDataSlimesGenerationJson _jsonGeneration;
    int _campfireLevel = 1;
    std::map<eSlimeType, std::map<eUnitStats, float>> _unitStats;
    std::vector<Unit*> _slimesActive;
    std::map<Unit*, engine::Subscription> _slimeGone;
    std::vector<SlimeSpawnZone*> _zonesActive;
    std::vector<SlimeSpawnZone*> _zonesWithPortals;
    // A loaded wave's counter is checked against what can still come once the zones rebuilt it.
    bool _reconcilePending = false;
    float _noPortalTime = 0.f;
    bool _warnedNoPortal = false;
    engine::Subscription _tick;
    engine::Subscription _campfireLevelup;
};

}  // namespace campfire
