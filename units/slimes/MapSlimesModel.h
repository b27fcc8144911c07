#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "units/slimes/CampfireSlimesEntry.h"
#include "units/slimes/MapSlimesModelSave.h"

namespace campfire {

class GameUpdateProviderService;
class MapFacilitiesModel;
class UnitsModel;

// Slime waves on the map and the campfire freeze they cause when they reach the fire.
class MapSlimesModel : public ASavableModel<MapSlimesModelSave> {
public:
    explicit MapSlimesModel(engine::di::Injector& injector);
    ~MapSlimesModel() override;

    // Slime units alive on the map.
    int ActiveSlimes() const;
    bool IsAttackActive() const { return SaveData->Attack; }
    void SetAttackActive(bool active);
    void ClaimWaveReward();

    bool IsDebuffActive() const { return _debuffTimeLeft > 0.f; }
    float DebuffTimeLeft() const { return _debuffTimeLeft; }
    // The freeze time of the entry in force; 30 without one.
    float DebuffTimeMax() const;
    float HealOnTapValue() const;

    // A slime reached the campfire: the freeze starts when none runs (a running one is
    // restarted from its full time without a second status change).
    void SlimeReachedCampfire();
    // Seconds taken off the freeze (never below 0.01 s, so it ends on the next tick); 0 and
    // no change when there is no freeze.
    float ReduceFreezeTimeByTap();
    // Every active slime dies; a running freeze ends on the next tick.
    void CampfireLevelUp();
    // The model's per-frame step (subscribed to the game's update service when there is one).
    void Tick(float deltaTime);

    // The campfire entries, by the campfire level they start at; the one in force is chosen
    // like every step table (the last one not above the level, else the first).
    void SetCampfireEntries(std::vector<CampfireSlimesEntry> entries);
    std::optional<CampfireSlimesEntry> CurrentCampfireEntry() const;

    engine::Event<> OnSlimesStateChanged;
    engine::Event<> OnDebuffStatusChanged;

private:
    void CheckRanges();
    void ReadCampfireLevel();

    UnitsModel* _units = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    GameUpdateProviderService* _updates = nullptr;
    int _campfireLevel = 1;
    float _debuffTimeLeft = 0.f;
    std::vector<CampfireSlimesEntry> _entries;
    engine::Subscription _tick;
    engine::Subscription _campfireLevelup;
};

}  // namespace campfire
