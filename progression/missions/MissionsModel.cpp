/*
 * Runs one map's missions as a queue: ids not yet started wait in the saved sequence, the running
 * mission sits in _activeMission beside its record in SaveData->CurrentMission, and claimed ids go
 * to the completed list. Initialize loads the map's list, has the save fitted to it, then builds a
 * sequence, resumes the saved mission or starts the next one. A claim pays the reward, retires the
 * mission with its record and takes the next id from the queue. Much of the code allows for calls
 * that come back into the model while a mission is starting or completing.
 */
#include "progression/missions/MissionsModel.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/AnalyticsModel.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "progression/missions/MissionRewardReceivedSignal.h"
#include "progression/missions/MissionsConfig.h"
#include "progression/missions/RecheckMissionsSavesSignal.h"
#include "progression/missions/StartNewMissionSignal.h"
#include "progression/missions/kinds/BuyRecipeMission.h"
#include "progression/missions/kinds/BuyRefinerySlotMission.h"
#include "progression/missions/kinds/BuyWorkshopSlotMission.h"
#include "progression/missions/kinds/CollectCoinsMission.h"
#include "progression/missions/kinds/CollectGhostyMission.h"
#include "progression/missions/kinds/CollectRawResourcesMission.h"
#include "progression/missions/kinds/LevelUpSurvivorMission.h"
#include "progression/missions/kinds/NextRegionMission.h"
#include "progression/missions/kinds/ProduceItemsMission.h"
#include "progression/missions/kinds/PurchaseCraftUpgradeMission.h"
#include "progression/missions/kinds/RankUpSurvivorsMission.h"
#include "progression/missions/kinds/RefineResourcesMission.h"
#include "progression/missions/kinds/SellResourceMission.h"
#include "progression/missions/kinds/SpendCoinsMission.h"
#include "progression/missions/kinds/UnlockMapObjectiveMission.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "world/map/MapsModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace {
std::string NameOf(eMissionType type) { return std::string(EnumInfo<eMissionType>::NameOf(type)); }

// The class of each kind.
std::unique_ptr<AMission> NewMission(eMissionType type) {
    using T = eMissionType;
    // There is no default case, so a value outside the enum falls through to the null below, which
    // CreateMission reports. A new kind needs a case here besides its enum entry.
    switch (type) {
        case T::CollectCoins: return std::make_unique<CollectCoinsMission>();
        case T::SpendCoins: return std::make_unique<SpendCoinsMission>();
        case T::CollectResources: return std::make_unique<CollectRawResourcesMission>();
        case T::RefineResources: return std::make_unique<RefineResourcesMission>();
        case T::ProduceItems: return std::make_unique<ProduceItemsMission>();
        case T::PurchaseCraftUpgrade: return std::make_unique<PurchaseCraftUpgradeMission>();
        case T::LevelUpSurvivor: return std::make_unique<LevelUpSurvivorMission>();
        case T::BuyRefinerySlot: return std::make_unique<BuyRefinerySlotMission>();
        case T::BuyWorkshopSlot: return std::make_unique<BuyWorkshopSlotMission>();
        case T::BuyRecipe: return std::make_unique<BuyRecipeMission>();
        case T::UnlockMapObjective: return std::make_unique<UnlockMapObjectiveMission>();
        case T::NextRegion: return std::make_unique<NextRegionMission>();
        case T::CollectGhosty: return std::make_unique<CollectGhostyMission>();
        case T::RankUpSurvivors: return std::make_unique<RankUpSurvivorsMission>();
        case T::SellResource: return std::make_unique<SellResourceMission>();
    }
    return nullptr;
}
}  // namespace

MissionsModel::MissionsModel(engine::di::Injector& injector) : ASavableModel(injector), _injector(injector) {
    SavesLoad();
    // Looks only at the save itself. Fitting it to the mission list has to wait for Initialize,
    // since no list is loaded yet.
    CheckRanges();
    // The analytics may outlive the model: it asks through a handle that goes with it.
    if (auto* analytics = injector.TryGet<AnalyticsModel>())
        analytics->ActiveMissionId = [alive = std::weak_ptr<MissionsModel*>(_self)] {
            // _self is the only owner of the pointer, so once the model is destroyed the lock
            // yields null and the id reads 0, the same as with no mission running.
            const auto self = alive.lock();
            return self && (*self)->_activeMission ? (*self)->_activeMission->MissionID() : 0;
        };
}

MissionsModel::~MissionsModel() = default;

// The order matters: the list is loaded first, then the save is fitted to it, and only then is a
// mission created from the two. Later calls return at once.
void MissionsModel::Initialize() {
    if (_initialized) return;
    _initialized = true;
    LoadConfigs();
    if (auto* recheck = _injector.TryGet<RecheckMissionsSavesSignal>()) recheck->Dispatch();
    if (!SaveData->Sequence) SetNewSequence();
    // SetNewSequence may already have started a mission, hence the test of _activeMission.
    // TryStartMission can use the sequence without a check because it exists by this point.
    if (!IsSequenceCompleted() && !_activeMission) {
        if (SaveData->CurrentMission)
            LoadMission(*SaveData->CurrentMission);
        else
            TryStartMission();
    }
}

void MissionsModel::LoadConfigs() {
    auto* maps = _injector.TryGet<MapsModel>();
    // Without a maps model, the list of map 1 is used.
    const int mapId = maps ? maps->CurrentMapID() : 1;
    // Named with the id even for map 0, which the catalogue's own naming would leave bare.
    const std::string name = std::string(MissionJson::kCustomName) + std::to_string(mapId);
    auto list = _injector.Get<LocalConfigsService>().GetDataList<MissionJson>(name);
    if (list)
        _missionsList = *list;
    else
        engine::log::Error("MISSIONS :: no mission list \"" + name + "\"; the map has no missions");
    if (auto* configs = _injector.TryGet<ConfigsProviderService>()) _config = MissionsConfig::Get(*configs);
}

// The sequence has to be in SaveData before the first start, because TryStartNextMission reads it
// from there. MissionsNumber holds the full list size, the count of claims that CheckComplete
// later waits for.
void MissionsModel::SetNewSequence() {
    auto sequence = std::make_shared<MissionsSequence>();
    sequence->MissionsNumber = static_cast<std::int32_t>(_missionsList.size());
    for (const auto& m : _missionsList) sequence->MissionsList.push_back(m.Id);
    SaveData->Sequence = std::move(sequence);
    TryStartNextMission();
    SavesUpdate();
}

void MissionsModel::TryStartNextMission() {
    if (SaveData->Sequence && !_activeMission) TryStartMission();
}

// Needs an existing sequence and no running mission. With a queue of 7, 8 where the list has lost
// 7, the first pass drops and logs 7 and the second starts 8. An empty queue leaves nothing
// running.
void MissionsModel::TryStartMission() {
    auto& ids = SaveData->Sequence->MissionsList;
    // An id the list no longer has is passed over, so the ones after it still start.
    while (!ids.empty()) {
        const std::int32_t id = ids.front();
        const MissionJson* config = GetMissionConfig(id);
        // The id leaves the queue before the start, so the save that StartMission writes has it
        // only as the current mission and not as a waiting one too. The id is a copy and config
        // points into _missionsList, so both outlast the erase.
        ids.erase(ids.begin());
        if (config) {
            StartMission(*config);
            return;
        }
        engine::log::Error("MISSIONS :: mission " + std::to_string(id) + " is not in the mission list; it is skipped");
        SavesUpdate();
    }
}

void MissionsModel::StartMission(const MissionJson& config) {
    auto save = std::make_shared<MissionSave>();
    save->Id = config.Id;
    save->MissionType = static_cast<std::int32_t>(config.MissionType);
    // SaveData shares ownership of the record, which keeps it alive after this function returns;
    // the mission is given a reference to it.
    SaveData->CurrentMission = save;
    auto mission = CreateMission(config);
    if (!mission) return;
    mission->SetMissionSave(*save);
    // Made active before it starts, so that a call coming back into the model during the start
    // finds this mission.
    _activeMission = std::move(mission);
    AMission& m = *_activeMission;
    m.StartMission();
    ImmediateSave();
    // If the start led to a claim, another mission or none is active by now. The address is
    // compared first, so the signal names only a mission that is still running and has something
    // left to do.
    if (_activeMission.get() == &m && !m.IsCompleted())
        if (auto* signal = _injector.TryGet<StartNewMissionSignal>()) signal->Dispatch(&m);
}

// Resumes from the saved record without making a new one, and sends no StartNewMissionSignal.
void MissionsModel::LoadMission(MissionSave& save) {
    const MissionJson* config = GetMissionConfig(save.Id);
    if (!config) {
        // The log line reads save before the reset below, which can free the record that the
        // reference points to.
        engine::log::Error("MISSIONS :: saved mission " + std::to_string(save.Id) + " is not in the mission list; the next one starts");
        // Cleared first, since TryStartMission sets a new record only if it finds a mission to
        // start; otherwise the stale one would stay.
        SaveData->CurrentMission = nullptr;
        TryStartMission();
        SavesUpdate();
        return;
    }
    auto mission = CreateMission(*config);
    if (!mission) return;
    mission->SetMissionSave(save);
    _activeMission = std::move(mission);
    _activeMission->LoadMission();
}

std::unique_ptr<AMission> MissionsModel::CreateMission(const MissionJson& config) {
    // A kind without a text record still gets its mission; base is then null and is passed on as
    // such.
    const MissionConfig* base = _config ? _config->GetMissionConfigByType(config.MissionType) : nullptr;
    auto mission = NewMission(config.MissionType);
    if (!mission) {
        engine::log::Error("Mission Type for [" + NameOf(config.MissionType) + "] is not linked");
        return nullptr;
    }
    mission->Inject(_injector);
    mission->SetConfig(base, config);
    return mission;
}

void MissionsModel::ReceiveMissionReward(AMission* mission, const engine::Transform* rewardTransform) {
    // Only the running mission can be claimed. A second claim of the same one no longer matches
    // _activeMission, so the reward is paid once.
    if (!mission || mission != _activeMission.get()) return;
    // Paid before CompleteMission, so the reward is already in storage when the next mission
    // starts.
    AddReward(*mission, rewardTransform);
    CompleteMission(mission);
    if (auto* signal = _injector.TryGet<MissionRewardReceivedSignal>()) signal->Dispatch();
}

void MissionsModel::CompleteMissionWithoutReward(AMission* mission) {
    if (!mission || mission != _activeMission.get()) return;
    // Sent while the mission is still the active one, unlike in the paid claim, where the signal
    // follows the completion.
    if (auto* signal = _injector.TryGet<MissionRewardReceivedSignal>()) signal->Dispatch();
    CompleteMission(mission);
}

void MissionsModel::CompleteMission(AMission* mission) {
    const std::int32_t id = mission->MissionID();
    // The record and the mission are moved, not deleted, because the claim may have come from one
    // of the mission's own calls. The raw pointer therefore stays valid below, and _activeMission
    // becomes null, without which TryStartNextMission would do nothing.
    _claimedSave = std::move(SaveData->CurrentMission);
    SaveData->CurrentMission = nullptr;
    _claimed = std::move(_activeMission);
    mission->Unsubscribe(true);
    auto& sequence = *SaveData->Sequence;
    sequence.CompletedMissionsList.push_back(id);
    // Compares the number of claimed ids with the list size: a list of 12 is complete once the
    // twelfth id is pushed. It must follow the push, or the last claim would go unnoticed.
    sequence.CheckComplete();
    if (!sequence.IsEmpty()) TryStartNextMission();
    SavesUpdate();
}

void MissionsModel::AddReward(const AMission& mission, const engine::Transform* rewardTransform) {
    const MissionRewardJson& reward = mission.Reward();
    auto& storage = _injector.Get<StorageModel>();
    auto* analytics = _injector.TryGet<AnalyticsModel>();
    auto* particles = _injector.TryGet<ShowHUDParticleAnimationSignal>();
    const glm::vec3 from = rewardTransform ? rewardTransform->Position() : glm::vec3(0.f);
    // Particle count for rewards handed out in small numbers: 2.7 gives 2, 250 gives 4 and 0.5
    // gives none. The amount paid is not rounded by this.
    const int few = static_cast<int>(std::clamp(std::floor(reward.Amount), 0.0, 4.0));
    auto fly = [&](eParticleAnimationType type, int count, bool byAnimation, eResourceItem resource = eResourceItem::Undefined) {
        if (particles) particles->Dispatch(HUDParticleAnimationParameters(type, from, count, 0.f, reward.Amount, byAnimation, resource, nullptr));
    };
    switch (reward.Type) {
        case eMissionRewardType::SoftCurrency:
            storage.Add(eStorageItem::Soft, reward.Amount, true, eStorageSource::Mission);
            fly(eParticleAnimationType::SoftCurrency, 4, true);
            break;
        case eMissionRewardType::HardCurrency:
            storage.Add(eStorageItem::Hard, reward.Amount, true, eStorageSource::Base);
            if (analytics) analytics->TrackGemsGet(reward.Amount, "mission");
            fly(eParticleAnimationType::HardCurrency, few, true);
            break;
        case eMissionRewardType::Resource:
            fly(eParticleAnimationType::Resource, 4, false, reward.Resource);
            _injector.Get<ResourcesModel>().AddResource(reward.Resource, reward.Amount, false);
            break;
        case eMissionRewardType::PickaxeCurrency:
            storage.Add(eStorageItem::Pickaxe, reward.Amount, true, eStorageSource::Mission);
            if (analytics) analytics->TrackPickaxeGet(reward.Amount, "mission");
            fly(eParticleAnimationType::PickaxeCurrency, few, false);
            break;
        case eMissionRewardType::SpeedUpToken:
            fly(eParticleAnimationType::SpeedUpTokenCurrency, few, false);
            storage.Add(eStorageItem::SpeedUpToken, reward.Amount, false, eStorageSource::Mission);
            if (analytics) analytics->TrackSpeedUpTokensGet(reward.Amount, "mission");
            break;
        // Nothing is added to storage for this type.
        case eMissionRewardType::NextRegion: break;
    }
}

// Newest first, relying on ids running from 0 in list order: with 10 missions and a count of 7 it
// returns ids 9 down to 3. A shorter list ends the loop early.
std::vector<MissionJson> MissionsModel::GetLastMissions(int count) const {
    std::vector<MissionJson> result;
    const int n = static_cast<int>(_missionsList.size());
    for (int i = 1; i <= count; ++i) {
        const MissionJson* m = GetMissionConfig(n - i);
        if (!m) break;
        result.push_back(*m);
    }
    return result;
}

std::vector<MissionJson> MissionsModel::GetProgressMissions() const {
    if (IsSequenceCompleted()) return GetLastMissions(MissionsProgressNumber);
    std::vector<MissionJson> result;
    if (!_activeMission) return result;
    const std::int32_t a = _activeMission->MissionID();
    // The number of missions after the active one.
    const std::int32_t f = static_cast<std::int32_t>(_missionsList.size()) - a - 1;
    if (a >= 1) {
        // Earlier and later missions share the six places around the active one. In a list of 20,
        // mission 10 has f = 9 and shows 1 earlier and 5 later (9 to 15); mission 18 has f = 1 and
        // shows 5 earlier and 1 later (13 to 19).
        const std::int32_t earlier = f >= 5 ? 1 : 6 - f;
        for (std::int32_t id = a - earlier; id < a; ++id) {
            const MissionJson* m = GetMissionConfig(id);
            if (!m) break;
            result.push_back(*m);
        }
    }
    if (const MissionJson* m = GetMissionConfig(a)) result.push_back(*m);
    // The first mission has none before it, so all six places go to later ones: ids 0 to 6.
    const std::int32_t later = a == 0 ? 6 : std::min(f, 5);
    for (std::int32_t id = a + 1; id <= a + later; ++id) {
        const MissionJson* m = GetMissionConfig(id);
        if (!m) break;
        result.push_back(*m);
    }
    return result;
}

bool MissionsModel::IsMissionCompleted(std::int32_t id) const {
    if (!SaveData->Sequence) return false;
    const auto& done = SaveData->Sequence->CompletedMissionsList;
    return std::find(done.begin(), done.end(), id) != done.end();
}

bool MissionsModel::IsCurrenMissionLast() const { return _activeMission && IsMissionLast(_activeMission->MissionID()); }

// Goes by the list's last entry, not by what is left in the queue.
bool MissionsModel::IsMissionLast(std::int32_t id) const { return !_missionsList.empty() && _missionsList.back().Id == id; }

// Relies on consecutive ids; null after the last mission.
const MissionJson* MissionsModel::GetNextMissionJson(std::int32_t lastMissionId) const { return GetMissionConfig(lastMissionId + 1); }

// The pointer leads into _missionsList, so it holds only until that vector is assigned again,
// which happens in LoadConfigs.
const MissionJson* MissionsModel::GetMissionConfig(std::int32_t id) const {
    for (const auto& m : _missionsList)
        if (m.Id == id) return &m;
    return nullptr;
}

std::int32_t MissionsModel::FilterMissionID(eMissionType type) const {
    for (const auto& m : _missionsList)
        if (m.MissionType == type) return m.Id;
    return -1;
}

void MissionsModel::SaveProgress() {
    auto* runtime = _injector.TryGet<engine::Runtime>();
    const std::int64_t frame = runtime ? runtime->Time().FrameCount() : -1;
    // Three events counted in frame 120 schedule one write. Without a runtime the frame is -1 and
    // the test never holds, so every call schedules.
    if (frame >= 0 && frame == _progressSavedFrame) return;
    _progressSavedFrame = frame;
    SavesUpdate();
}

void MissionsModel::CompleteCurrentMissionByCheats() {
    if (!_activeMission) {
        engine::log::Error("You don't have active mission!");
        return;
    }
    AMission& m = *_activeMission;
    // A mission that is complete and waiting for its claim is left as it is.
    if (m.IsCompleted()) return;
    // If the completion leads straight to a claim, m is still valid for the next two calls, as the
    // claim moves the mission to _claimed.
    m.CompleteMission(false);
    m.OnValueChanged();
    m.Unsubscribe(false);
}

// Progress is finite, not negative and never past its target; ids and counts are not negative.
void MissionsModel::CheckRanges() {
    SaveRangeCheck check("MissionsModelSave");
    if (auto& m = SaveData->CurrentMission) {
        check.AtLeast("id", m->Id, 0);
        check.AtLeast("type", m->MissionType, 0);
        // The target is checked before the current value, which takes it as its upper limit.
        check.Amount("target", m->MissionParameters.TargetValue);
        check.Amount("current", m->MissionParameters.CurrentValue, m->MissionParameters.TargetValue);
        check.Finite("value", m->UniqueValues.UniqueValue);
    }
    if (auto& q = SaveData->Sequence) {
        check.AtLeast("number", q->MissionsNumber, 0);
        check.Ids("missions", q->MissionsList);
        check.Ids("comp_missions", q->CompletedMissionsList);
    }
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
