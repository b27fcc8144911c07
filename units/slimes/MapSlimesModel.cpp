#include "units/slimes/MapSlimesModel.h"

#include <algorithm>
#include <cmath>

#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

namespace {
constexpr float kDefaultFreezeTime = 30.f;
constexpr float kDefaultHealOnTap = 1.f;
constexpr float kEndOnNextTick = 0.01f;
}  // namespace

MapSlimesModel::MapSlimesModel(engine::di::Injector& injector) : ASavableModel(injector) {
    SavesLoad();
    CheckRanges();
    _units = injector.TryGet<UnitsModel>();
    _facilities = injector.TryGet<MapFacilitiesModel>();
    _updates = injector.TryGet<GameUpdateProviderService>();
    if (_updates) _tick = _updates->EveryFrame([this](float dt) { Tick(dt); });
    if (_facilities) {
        _campfireLevelup = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) {
            if (type == eFacilityType::CampFire) ReadCampfireLevel();
        });
        _campfireLevel = _facilities->GetFacilityLevel(eFacilityType::CampFire);
    }
}

MapSlimesModel::~MapSlimesModel() = default;

// Waves count from 0 and the time waited towards each is finite and not negative.
void MapSlimesModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("MapSlimesModelSave");
    check.AtLeast("idx", SaveData->WaveIdx, 0);
    for (auto& t : SaveData->Timings) check.Time("time", t);
    if (check.Report()) SavesUpdate();
}

int MapSlimesModel::ActiveSlimes() const {
    if (!_units) return 0;
    int n = 0;
    for (Unit* u : _units->GetUnitsWithType(eUnitType::Slime))
        if (!u->IsDestroyedUnit()) ++n;
    return n;
}

void MapSlimesModel::SetAttackActive(bool active) {
    if (SaveData->Attack == active) return;
    SaveData->Attack = active;
    SavesUpdate();
    OnSlimesStateChanged.Raise();
}

void MapSlimesModel::ClaimWaveReward() {
    SaveData->ClaimedReward = true;
    SavesUpdate();
    OnSlimesStateChanged.Raise();
}

std::optional<CampfireSlimesEntry> MapSlimesModel::CurrentCampfireEntry() const {
    if (_entries.empty()) return std::nullopt;
    const CampfireSlimesEntry* chosen = &_entries.front();
    for (const auto& e : _entries)
        if (e.CampfireLevel <= _campfireLevel) chosen = &e;
    return *chosen;
}

float MapSlimesModel::DebuffTimeMax() const {
    auto entry = CurrentCampfireEntry();
    return entry && std::isfinite(entry->FreezeTime) && entry->FreezeTime > 0.f ? entry->FreezeTime : kDefaultFreezeTime;
}

float MapSlimesModel::HealOnTapValue() const {
    auto entry = CurrentCampfireEntry();
    return entry && std::isfinite(entry->HealOnTapValue) && entry->HealOnTapValue > 0.f ? entry->HealOnTapValue : kDefaultHealOnTap;
}

void MapSlimesModel::SlimeReachedCampfire() {
    const bool started = _debuffTimeLeft <= 0.f;
    _debuffTimeLeft = DebuffTimeMax();
    if (started) OnDebuffStatusChanged.Raise();
}

float MapSlimesModel::ReduceFreezeTimeByTap() {
    if (_debuffTimeLeft <= 0.f) return 0.f;
    const float value = HealOnTapValue();
    _debuffTimeLeft = std::max(_debuffTimeLeft - value, kEndOnNextTick);
    return value;
}

void MapSlimesModel::CampfireLevelUp() {
    if (_units)
        for (Unit* slime : _units->GetUnitsWithType(eUnitType::Slime)) {
            auto& stats = *slime->Controllers().Stats;
            stats.HitUnit(stats.GetStat(eUnitStats::Health).Max);
        }
    if (_debuffTimeLeft > 0.f) _debuffTimeLeft = kEndOnNextTick;
}

void MapSlimesModel::Tick(float deltaTime) {
    if (_debuffTimeLeft <= 0.f) return;
    _debuffTimeLeft -= std::max(deltaTime, 0.f);
    if (_debuffTimeLeft <= 0.f) {
        _debuffTimeLeft = 0.f;
        OnDebuffStatusChanged.Raise();
    }
}

void MapSlimesModel::SetCampfireEntries(std::vector<CampfireSlimesEntry> entries) { _entries = std::move(entries); }

void MapSlimesModel::ReadCampfireLevel() {
    _campfireLevel = _facilities ? _facilities->GetFacilityLevel(eFacilityType::CampFire) : 1;
    OnSlimesStateChanged.Raise();
}

}  // namespace campfire
