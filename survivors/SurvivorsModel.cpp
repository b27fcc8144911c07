/*
 * Owns the castaways and keeps their saved records, the resources' worker lists and the unlock
 * dialogs in step. Construction loads configuration and save, repairs the records, adds missing
 * ones, builds live survivors over them, then completes abilities and settles who works where.
 * Later changes go through a Survivor, whose events come back here to save and to raise the
 * model's own events. An unlock by the campfire also enters a queue of dialogs, and spawning stays
 * locked for the queued survivors until a delay after the last dialog. The queries at the end
 * compute their answers from the live survivors on each call.
 */
#include "survivors/SurvivorsModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/audio/AudioService.h"
#include "config/AssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/configs/LocalConfigsService.h"
#include "base/constants/Gameplay.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/log/Log.h"
#include "survivors/ISurvivorCarouselBonuses.h"
#include "survivors/ISurvivorGearBonuses.h"
#include "survivors/ISurvivorStatMultipliers.h"
#include "survivors/ISurvivorUnlockDialogs.h"
#include "survivors/ui/SurvivorUpgradeWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "units/core/UnitsModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace {

std::string IdText(std::int32_t id) { return std::to_string(id); }

// Stands for "no bound". Conversions and sums stop at this value instead of overflowing.
constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();
// Past a million levels a curve is too long or too flat to bound anything.
constexpr std::int64_t kLevelsCounted = 1'000'000;

// Drops the fraction, so 12.9 gives 12. The negated test also sends NaN to 0, and the upper test
// keeps out doubles that int64 can't hold, whose conversion would be undefined.
std::int64_t Whole(double v) { return !(v > 0) ? 0 : v < 9.2e18 ? static_cast<std::int64_t>(v) : kNoEnd; }

// Experience comes only from ability upgrades: every upgrade up to each ability's top, once.
std::int64_t MostExperience(const SurvivorJson& config) {
    std::int64_t total = 0;
    for (const auto& a : config.Abilities) {
        const auto* formula = a.GetFormula(eFormulaParams::Experience);
        if (!formula) continue;
        if (a.MaxLevel > kLevelsCounted) return kNoEnd;
        // An ability with a top of 4 is counted at levels 1, 2 and 3, because three upgrades lead
        // from 1 to 4. A top of 1 adds nothing.
        for (int level = 1; level < a.MaxLevel; ++level) {
            const std::int64_t xp = Whole(formula->GetValue(level));
            // Compares against the room left instead of adding first, since the sum itself could
            // overflow.
            if (xp >= kNoEnd - total) return kNoEnd;
            total += xp;
        }
    }
    return total;
}

// No level is passed whose own step needs more experience than all of that together: such a
// level bounds a saved one (a flat curve bounds nothing). Found by doubling, then halving: on a
// curve that dips it may be a later such level, a looser bound, never a tighter one.
std::int64_t HighestLevel(const SurvivorJson& config) {
    const std::int64_t xp = MostExperience(config);
    // The formula gives what reaching a level takes. If that is 30 times the level and all
    // upgrades together give 100, level 3 takes 90 and level 4 takes 120. Doubling stops at 4,
    // halving tries 3, which is not beyond, and the result is 3.
    const auto beyond = [&](std::int64_t level) { return Whole(config.ExperienceFormula.GetValue(static_cast<int>(level))) > xp; };
    if (xp == kNoEnd) return std::numeric_limits<std::int32_t>::max();
    std::int64_t hi = 2;
    while (!beyond(hi)) {
        if (hi >= kLevelsCounted) return std::numeric_limits<std::int32_t>::max();
        hi *= 2;
    }
    std::int64_t lo = hi / 2;  // not beyond (or level 1)
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (beyond(mid) ? hi : lo) = mid;
    }
    return hi - 1;
}

}  // namespace

SurvivorsModel::SurvivorsModel(engine::di::Injector& injector) : ASavableModel(injector) {
    // Kept because the range check and the survivor window look up further services through it
    // after this point.
    _injector = &injector;
    _storage = &injector.Get<StorageModel>();
    _resources = &injector.Get<ResourcesModel>();
    _audio = &injector.Get<AudioService>();
    _tutorials = injector.TryGet<ITutorialProgress>();  // none: no tutorial is done
    _dialogs = injector.TryGet<ISurvivorUnlockDialogs>();  // bound by the screens above; none: no dialog waits
    // The temple, the gear and the carousel are bound above the survivors: none, a factor of 1.
    _lostTemple = injector.TryGet<ISurvivorStatMultipliers>();
    _gear = injector.TryGet<ISurvivorGearBonuses>();
    _carousel = injector.TryGet<ISurvivorCarouselBonuses>();

    // The order matters. The range check needs both the configuration and the loaded records,
    // CreateSurvivors needs a record for each configured castaway, and the last two steps work on
    // live survivors found through GetSurvivor.
    InitData(injector.Get<LocalConfigsService>());
    SavesLoad();
    CheckRanges();
    CheckSaves();
    CreateSurvivors(injector);
    CheckAbilitiesSave();
    SettleAssignments();
}

SurvivorsModel::~SurvivorsModel() = default;

void SurvivorsModel::InitData(LocalConfigsService& configs) {
    if (const auto list = configs.GetConfigList<SurvivorJson>()) _config = *list;
    if (_config.empty()) engine::log::Error("SURVIVORS :: \"SurvivorsList\" gives no survivor; the island has no castaways");
}

// The result points into _config, so it holds only while that list is unchanged. When two entries
// share an id, the first one is found.
const SurvivorJson* SurvivorsModel::ConfigOf(std::int32_t id) const {
    for (const auto& c : _config)
        if (c.Id == id) return &c;
    return nullptr;
}

void SurvivorsModel::CheckRanges() {
    // Null entries have to go first, because the code below and the later steps dereference the
    // records without a test.
    const auto removed = std::erase_if(SaveData->Survivors, [](const auto& s) { return !s; });
    if (removed > 0) engine::log::Warning("SURVIVORS :: empty survivor entries in the save were left out");
    SaveRangeCheck check("SurvivorsModelSave");
    // The campfire level the survivors last saw is one the campfire has.
    int campfireTop = std::numeric_limits<int>::max();
    // If the facilities model or the campfire's configuration is absent, the top stays at the
    // largest int and just the lower bound of 1 has an effect.
    if (auto* facilities = _injector ? _injector->TryGet<MapFacilitiesModel>() : nullptr)
        if (const auto* campfire = facilities->GetConfig(eFacilityType::CampFire))
            if (campfire->Progression.MaxLevel >= 1) campfireTop = campfire->Progression.MaxLevel;
    check.Within("campfire", SaveData->LastCampfireLevel, 1, campfireTop);
    // One record a survivor: a repeated id is a copy the first record stands for. Records of ids
    // the list does not name wait for a list that does, but no more of them than it has survivors.
    std::unordered_set<std::int32_t> ids;
    std::size_t unnamed = 0;
    std::erase_if(SaveData->Survivors, [&](const auto& s) {
        if (!ids.insert(s->Id).second) {
            check.LeftOut("Id", IdText(s->Id));
            return true;
        }
        // The tests run left to right, so the counter rises just for a record that a non-empty
        // list does not name. With 12 configured castaways, 12 unnamed records stay and the 13th
        // is dropped. With an empty list none is dropped here, so a configuration that failed to
        // load does not cost the player the saved castaways.
        if (_config.empty() || ConfigOf(s->Id) || ++unnamed <= _config.size()) return false;
        check.LeftOut("Id", IdText(s->Id));
        return true;
    });
    for (const auto& s : SaveData->Survivors) {
        // Each ability the game has, once; its level at most the configured highest.
        const SurvivorJson* config = ConfigOf(s->Id);
        // Starts empty for each survivor. The first entry of a type stays: if the same ability is
        // saved at level 3 and again at level 7, the 3 survives.
        std::vector<eSurvivorAbility> seen;
        std::erase_if(s->Abilities, [&](const SurvivorAbilitySaveData& a) {
            // A saved number may match no enumerator, and such an entry is dropped even when it
            // occurs once.
            const bool known = EnumInfo<eSurvivorAbility>::IsMember(a.Type);
            if (known && std::find(seen.begin(), seen.end(), a.Type) == seen.end()) {
                seen.push_back(a.Type);
                return false;
            }
            check.LeftOut("Abilities.Type", std::to_string(static_cast<int>(a.Type)));
            return true;
        });
        if (config)
            for (auto& a : s->Abilities)
                if (const auto* ability = config->GetAbility(a.Type); ability && ability->MaxLevel >= 1)
                    check.Within("Abilities.Level", a.Level, 1, ability->MaxLevel);
        // A survivor is locked or unlocked; the other states are never a survivor's.
        if (s->State != eState::Locked && s->State != eState::Unlocked)
            check.Within("State", s->State, static_cast<int>(eState::Locked), static_cast<int>(eState::Locked));
        if (config) {
            // No higher than the upgrades could take it, and below its next level's need.
            check.Within("Level", s->Level, 1, HighestLevel(*config));
            // Uses the level as bounded just above, so the two checks can't be swapped. If level 4
            // takes 120, a survivor at level 3 may hold 0 to 119. At the largest int there is no
            // next level and adding 1 would overflow, hence the separate case.
            const std::int64_t need = s->Level < std::numeric_limits<std::int32_t>::max()
                                          ? Whole(config->ExperienceFormula.GetValue(s->Level + 1))
                                          : kNoEnd;
            // A need of 0 would put the upper bound at -1, under the lower one; the max holds it
            // at 0.
            check.Within("CurrentExperience", s->CurrentExperience, 0, std::max<std::int64_t>(need - 1, 0));
        } else {
            // With no configuration there is no curve to derive a top from, so just the lower
            // bounds apply.
            check.AtLeast("Level", s->Level, 1);
            check.AtLeast("CurrentExperience", s->CurrentExperience, 0);
        }
        // Reaches the abilities the bounded check passes over: those of an unconfigured survivor,
        // those its configuration lacks and those whose configured top is below 1.
        for (auto& a : s->Abilities) check.AtLeast("Abilities.Level", a.Level, 1);
        // The flag and the resource must agree, and both repairs end in an idle survivor: working
        // at Undefined clears the flag, and a resource without the flag is cleared.
        // SettleAssignments relies on this pair when it compares records with the worker lists.
        if (s->IsAssigned && s->AssignedResource == eResourceItem::Undefined) {
            check.Fix("IsAssigned", "true", "false");
            s->IsAssigned = false;
        }
        if (!s->IsAssigned && s->AssignedResource != eResourceItem::Undefined) {
            check.Fix("AssignedResource", std::to_string(static_cast<int>(s->AssignedResource)), "0");
            s->AssignedResource = eResourceItem::Undefined;
        }
    }
    check.Report();
}

void SurvivorsModel::CheckSaves() {
    for (const auto& c : _config) {
        const bool saved = std::any_of(SaveData->Survivors.begin(), SaveData->Survivors.end(),
                                       [&](const auto& s) { return s->Id == c.Id; });
        if (saved) continue;
        // Shared ownership lets the save list and the live Survivor built later use the same
        // record.
        auto record = std::make_shared<SurvivorSaveData>();
        // Only the id and the start state come from the configuration. The rest keeps its
        // defaults: level 1, no experience, no work and no abilities, which CheckAbilitiesSave
        // fills in once the survivor exists.
        record->Id = c.Id;
        record->State = c.StartState;
        SaveData->Survivors.push_back(std::move(record));
    }
    // Called even if no record was added, because CheckRanges may have changed the data without
    // saving it.
    SavesUpdate();
}

void SurvivorsModel::CreateSurvivors(engine::di::Injector& injector) {
    const auto* portraits = injector.Get<ConfigsProviderService>().Get<AssetsConfig>();
    // Subscriptions are dropped before the survivors whose events they listen to.
    _survivorEvents.clear();
    _survivors.clear();
    for (const auto& record : SaveData->Survivors) {
        const SurvivorJson* config = ConfigOf(record->Id);
        // Kept in the save as it is, so that a configuration that brings it back finds it again.
        if (!config) {
            engine::log::Error("SURVIVORS :: saved survivor " + IdText(record->Id) +
                               " is not in \"SurvivorsList\"; its record is kept untouched and it is left off the island");
            continue;
        }
        // The survivor works directly on the saved record, so what it changes there is already in
        // SaveData when SavesUpdate runs.
        auto survivor = std::make_unique<Survivor>(record, *config, _lostTemple);
        survivor->SetSprite(portraits ? portraits->SurvivorsIcons.GetSprite(record->Id) : std::string());
        // Survivors hold a pointer to the model's one set of craft effects, so a later change to
        // that set reaches them without another call. The set must outlive them.
        survivor->SetBonusEffects(&CraftUpgradeEffects, _gear, _carousel);
        _survivorEvents.push_back(survivor->OnLevelUp.Subscribe([this] { SurvivorLevelUp(); }));
        _survivorEvents.push_back(survivor->OnAbilityUpgraded.Subscribe([this] { SurvivorAbilityUpgraded(); }));
        _survivorEvents.push_back(survivor->OnUpdateAssignStatus.Subscribe([this] { SurvivorUpdateAssignStatus(); }));
        // Experience gathered without a level-up is progress too.
        _survivorEvents.push_back(survivor->OnExperienceUpdated.Subscribe([this] { SavesUpdate(); }));
        // The index, the spawn queue and callers hold raw pointers to survivors. Owning each one
        // through a unique_ptr keeps its address fixed while this vector grows.
        _survivors.push_back(std::move(survivor));
    }
    IndexSurvivors();
}

void SurvivorsModel::IndexSurvivors() {
    _byId.clear();
    _byIdFirst = 0;
    if (_survivors.empty()) return;
    const auto [low, high] = std::minmax_element(_survivors.begin(), _survivors.end(),
                                                 [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    // Counts the slots from the lowest to the highest id in 64 bits, as the difference of two
    // int32 ids may not fit in 32. Twelve survivors allow 4 * 12 + 64 = 112 slots: ids 0 to 11
    // need 12 and get a table, while ids spread from 0 to 199 need 200 and get none. An empty
    // table tells GetSurvivor to search the list.
    const std::int64_t span = static_cast<std::int64_t>((*high)->Id()) - (*low)->Id() + 1;
    if (span > 4 * static_cast<std::int64_t>(_survivors.size()) + 64) return;  // sparse: searched
    _byIdFirst = (*low)->Id();
    _byId.assign(static_cast<std::size_t>(span), nullptr);
    for (const auto& s : _survivors) {
        // Ids missing from the range leave their slot null. If an id occurs twice the first
        // survivor keeps the slot, which matches what a search of the list finds.
        Survivor*& slot = _byId[static_cast<std::size_t>(s->Id() - _byIdFirst)];
        if (!slot) slot = s.get();
    }
}

void SurvivorsModel::CheckAbilitiesSave() {
    for (const auto& s : _survivors) {
        auto& abilities = s->AbilitySaves();
        for (const auto& a : s->GetSurvivorJson().Abilities) {
            const bool saved = std::any_of(abilities.begin(), abilities.end(), [&](const auto& e) { return e.Type == a.Type; });
            if (!saved) abilities.push_back(SurvivorAbilitySaveData{a.Type, 1});
        }
    }
    // The first castaway starts a new game with every ability at level 2.
    Survivor* first = GetSurvivor(0);
    // This is the survivor with id 0, wherever it stands in the list. If there is none, nobody
    // gets the head start.
    if (!first) return;
    // Runs on each start, not just for a new game, but a saved ability already at level 2 or
    // higher is left as it is.
    for (const auto ability : {eSurvivorAbility::ResourceCapacity, eSurvivorAbility::ResourceGathering, eSurvivorAbility::ProcessingTime}) {
        const auto& saves = first->AbilitySaves();
        const bool has = std::any_of(saves.begin(), saves.end(), [&](const auto& e) { return e.Type == ability; });
        // Upgrading an ability it does not have would never raise its level.
        if (!has) {
            engine::log::Error("SURVIVORS :: survivor 0 has no " + std::string(EnumInfo<eSurvivorAbility>::NameOf(ability)) +
                               " ability in \"SurvivorsList\"; it starts without it");
            continue;
        }
        while (first->GetAbilityLevel(ability) < 2) first->UpgradeAbility(ability);
    }
}

// The worker lists follow the survivors' own records: a list names each survivor it has once,
// only survivors with a record that work there, and no more than a resource takes; a survivor beyond that goes idle. One line for the lists' document says what changed.
void SurvivorsModel::SettleAssignments() {
    if (!_resources) return;
    SaveRangeCheck check("ResourcesModelSave");
    // Names each resource whose list changed, once, so the loop at the end updates it a single
    // time.
    std::vector<eResourceItem> touched;
    const auto note = [&](eResourceItem r) {
        if (std::find(touched.begin(), touched.end(), r) == touched.end()) touched.push_back(r);
    };
    const auto name = [](eResourceItem r) { return std::string(EnumInfo<eResourceItem>::NameOf(r)); };
    bool survivorsChanged = false;
    // A record the list of castaways lacks keeps its place too: it waits with its record.
    std::unordered_set<std::int32_t> recorded;
    // Taken from the saved records and not from _survivors, which leaves out those without a
    // configuration.
    for (const auto& record : SaveData->Survivors) recorded.insert(record->Id);
    for (RawResource* raw : _resources->RawResources()) {
        const std::string key = name(raw->ResourceType()) + ".assign";
        std::vector<std::int32_t> kept;
        for (const auto id : raw->AssignedSurvivors()) {
            const Survivor* s = GetSurvivor(id);
            // An id stays if it has a record, does not work elsewhere and is not in the list yet.
            // For a list of 4, 4, 9 where 4 works here and 9 has no record, 4 remains once. An id
            // with a record but no live survivor stays too.
            const bool unnamed = !s && !recorded.contains(id);
            const bool elsewhere = s && !(s->IsAssigned() && s->AssignedResource() == raw->ResourceType());
            if (!unnamed && !elsewhere && std::find(kept.begin(), kept.end(), id) == kept.end()) {
                kept.push_back(id);
                continue;
            }
            check.Fix(key, "survivor " + IdText(id), elsewhere ? "left out, it does not work there" : "left out");
        }
        if (kept == raw->AssignedSurvivors()) continue;
        raw->SetAssignedSurvivors(std::move(kept));
        note(raw->ResourceType());
    }
    // The second pass goes the other way, from survivors to lists. It has to follow the first,
    // which frees places held by wrong or repeated ids.
    for (const auto& s : _survivors) {
        if (!s->IsAssigned()) continue;
        RawResource* raw = _resources->GetRawResource(s->AssignedResource());
        // A full resource turns away just a survivor missing from its list; one already listed
        // needs no further place.
        if (!raw || (raw->GetIndexOfSurvivor(s->Id()) < 0 && !raw->HasFreePlaceToAssignSurvivor())) {
            check.Fix("survivor " + IdText(s->Id()),
                      raw ? "at a full " + name(raw->ResourceType()) : "at resource " + std::to_string(static_cast<int>(s->AssignedResource())),
                      "idle");
            s->SetUnassignedStatus();
            survivorsChanged = true;
            continue;
        }
        if (raw->GetIndexOfSurvivor(s->Id()) < 0) {
            raw->AssignSurvivor(s->Id());
            check.Fix(name(raw->ResourceType()) + ".assign", "without survivor " + IdText(s->Id()), "with it, it works there");
            note(raw->ResourceType());
        }
    }
    // A list still over its size names survivors beyond the resource's places: they go idle.
    for (RawResource* raw : _resources->RawResources()) {
        // A copy, because UnassignSurvivor changes the resource's own list while this loop walks
        // through the ids.
        auto list = raw->AssignedSurvivors();
        if (static_cast<int>(list.size()) <= Constants::Gameplay::MaxSurvivorsResourceAssignNumber) continue;
        // Places go by list order. If a resource took 3 and listed 5, the entries at index 3 and 4
        // would lose theirs.
        for (std::size_t i = Constants::Gameplay::MaxSurvivorsResourceAssignNumber; i < list.size(); ++i) {
            raw->UnassignSurvivor(list[i]);
            check.Fix(name(raw->ResourceType()) + ".assign", "survivor " + IdText(list[i]), "idle, the resource is full");
            // An id without a live survivor just leaves the list; its saved record is not touched.
            if (Survivor* s = GetSurvivor(list[i])) {
                s->SetUnassignedStatus();
                survivorsChanged = true;
            }
        }
        note(raw->ResourceType());
    }
    if (survivorsChanged) SavesUpdate();
    if (!check.Report()) return;
    for (const auto r : touched) _resources->UpdateAssignResource(r);
}

void SurvivorsModel::UnlockSurvivor(std::int32_t survivorId, bool unlockedByCampfire) {
    Survivor* s = GetSurvivor(survivorId);
    // Unlocking again does nothing, so the event and the dialog come once per castaway.
    if (!s || s->IsUnlocked()) return;
    s->Unlock();
    // Listeners run before a campfire unlock locks the spawn below, so during this event
    // IsSpawnLocked still gives its earlier value.
    OnSurvivorUnlocked.Raise(s);
    SavesUpdate();
    if (unlockedByCampfire) TryStartUnlockDialog(*s);
}

void SurvivorsModel::TryStartUnlockDialog(Survivor& survivor) {
    _waitingForSurvivorsSpawn = true;
    survivor.SetSpawnLocked(true);
    survivor.SetCantBeUnlockByAnimation(true);
    // The flag beside the survivor turns true once its dialog has ended. Finished entries stay in
    // the list until WaitForSpawn clears it, because their spawn locks are lifted from there.
    _survivorsToSpawn.emplace_back(&survivor, false);
    if (_survivorsToSpawn.size() != 1) return;  // it waits its turn
    StartUnlockDialog(survivor);
}

void SurvivorsModel::StartUnlockDialog(Survivor& survivor) {
    Survivor* s = &survivor;
    _dialogDelay = _coroutineProviderService.AfterTime(kUnlockDialogDelay, [this, s] {
        _dialogDelay.Release();
        if (_dialogs) {
            // Subscribes before starting the dialog, so that its completion can't come before
            // anyone listens.
            _dialogCompleted = _dialogs->SubscribeDialogCompleted([this](int id) { UnlockSurvivorSpawnAfterDialog(id); });
            _dialogs->StartDialog(s->Id());
            return;
        }
        // No dialog to show: the castaway breaks free and its turn ends at once.
        s->SetCantBeUnlockByAnimation(false);
        // Takes the same path as a finished dialog, so the queue advances whether or not dialogs
        // exist.
        UnlockSurvivorSpawnAfterDialog(s->Id());
    });
}

void SurvivorsModel::UnlockSurvivorSpawnAfterDialog(std::int32_t survivorId) {
    _dialogCompleted.Release();
    for (auto& [s, done] : _survivorsToSpawn)
        if (s->Id() == survivorId) done = true;
    // Finds the earliest unlocked castaway whose dialog is still open. With 3 and 5 queued, the
    // end of 3 marks it done and starts 5; the end of 5 leaves none pending and leads to
    // WaitForSpawn.
    const auto pending = std::find_if(_survivorsToSpawn.begin(), _survivorsToSpawn.end(), [](const auto& e) { return !e.second; });
    if (pending == _survivorsToSpawn.end()) {
        WaitForSpawn();
        return;
    }
    Survivor* next = pending->first;
    if (_dialogs) {
        _dialogCompleted = _dialogs->SubscribeDialogCompleted([this](int id) { UnlockSurvivorSpawnAfterDialog(id); });
        _dialogs->StartDialog(next->Id());
        return;
    }
    next->SetCantBeUnlockByAnimation(false);
    // Without dialogs this call handles the rest of the queue by recursion. Each round marks one
    // more entry as done, so it ends when none is pending.
    UnlockSurvivorSpawnAfterDialog(next->Id());
}

void SurvivorsModel::WaitForSpawn() {
    _waitingForSurvivorsSpawn = false;
    // The queued castaways are released together, after the delay, and not one by one as their
    // dialogs end.
    _spawnDelay = _coroutineProviderService.AfterTime(kSpawnDelayAfterDialogs, [this] {
        _spawnDelay.Release();
        _cantSpawnSurvivor = false;
        for (auto& [s, done] : _survivorsToSpawn) s->SetSpawnLocked(false);
        _survivorsToSpawn.clear();
    });
}

void SurvivorsModel::SetCantUnlockSurvivorByAnimation(std::int32_t survivorId, bool value) {
    // An id with no live survivor is ignored here, and the matching query answers false for it.
    if (Survivor* s = GetSurvivor(survivorId)) s->SetCantBeUnlockByAnimation(value);
}

bool SurvivorsModel::CantUnlockSurvivorByAnimation(std::int32_t survivorId) const {
    const Survivor* s = GetSurvivor(survivorId);
    return s && s->CantBeUnlockByAnimation();
}

void SurvivorsModel::SetNewCampfireLevel() {
    ++SaveData->LastCampfireLevel;
    SavesUpdate();
}

void SurvivorsModel::SetFinishSurvivorMapUnlock() {
    // "Last" goes by position in the list, not by the time of unlocking. If nobody is unlocked the
    // event carries null, which listeners have to expect.
    Survivor* last = nullptr;
    for (const auto& s : _survivors)
        if (s->IsUnlocked()) last = s.get();
    OnFinishSurvivorMapUnlock.Raise(last);
}

Survivor* SurvivorsModel::GetSurvivor(std::int32_t id) const {
    if (!_byId.empty()) {
        // Subtracts in 64 bits so that extreme ids can't overflow. With a first id of 10, id 12
        // reads slot 2, while id 9 gives -1 and so null. Gaps in the table give null as well.
        const std::int64_t at = static_cast<std::int64_t>(id) - _byIdFirst;
        return at >= 0 && at < static_cast<std::int64_t>(_byId.size()) ? _byId[static_cast<std::size_t>(at)] : nullptr;
    }
    for (const auto& s : _survivors)
        if (s->Id() == id) return s.get();
    return nullptr;
}

bool SurvivorsModel::IsSurvivorUnlocked(std::int32_t id) const {
    const Survivor* s = GetSurvivor(id);
    return s && s->IsUnlocked();
}

bool SurvivorsModel::IsSurvivorAlive(std::int32_t survivorId) const {
    const Survivor* s = GetSurvivor(survivorId);
    // Alive means unlocked and free to spawn; health plays no part. A castaway waiting for its
    // unlock dialog is therefore not alive yet.
    return s && s->IsUnlocked() && !s->IsSpawnLocked();
}

std::vector<Survivor*> SurvivorsModel::GetUnlockedSurvivors() const {
    std::vector<Survivor*> out;
    for (const auto& s : _survivors)
        if (s->IsUnlocked()) out.push_back(s.get());
    return out;
}

std::vector<Survivor*> SurvivorsModel::GetLockedSurvivors() const {
    std::vector<Survivor*> out;
    for (const auto& s : _survivors)
        if (s->State() == eState::Locked) out.push_back(s.get());
    return out;
}

std::vector<Survivor*> SurvivorsModel::GetUnassignedSurvivors() const {
    std::vector<Survivor*> out;
    for (const auto& s : _survivors)
        if (s->IsUnlocked() && !s->IsAssigned()) out.push_back(s.get());
    return out;
}

std::vector<Survivor*> SurvivorsModel::GetAssignedSurvivorsToAnotherResource(eResourceItem resource) const {
    std::vector<Survivor*> out;
    // Does not ask whether the survivor is unlocked, unlike the count of assigned survivors below.
    for (const auto& s : _survivors)
        if (s->IsAssigned() && s->AssignedResource() != resource) out.push_back(s.get());
    return out;
}

int SurvivorsModel::GetAssignedSurvivorsCount() const {
    return static_cast<int>(std::count_if(_survivors.begin(), _survivors.end(), [](const auto& s) { return s->IsUnlocked() && s->IsAssigned(); }));
}

int SurvivorsModel::GetUnlockedSurvivorsCount() const {
    return static_cast<int>(std::count_if(_survivors.begin(), _survivors.end(), [](const auto& s) { return s->IsUnlocked(); }));
}

std::pair<std::int32_t, std::int32_t> SurvivorsModel::GetAvargeSurvivorLevel() const {
    // Levels 2 and 3 average 2.5 and give 2, with a highest of 3; levels 3 and 4 average 3.5 and
    // give 4. With nobody unlocked both values are 1.
    float sum = 0;
    int count = 0;
    std::int32_t highest = 1;
    for (const auto& s : _survivors) {
        if (!s->IsUnlocked()) continue;
        sum += static_cast<float>(s->Level());
        ++count;
        highest = std::max(highest, s->Level());
    }
    if (count == 0) return {1, highest};
    // The default rounding mode rounds exact halves to even.
    return {static_cast<std::int32_t>(std::nearbyint(sum / static_cast<float>(count))), highest};
}

std::optional<double> SurvivorsModel::GetAvargeUpgradePrice() const {
    double sum = 0;
    int count = 0;
    for (const auto& s : _survivors) {
        if (!s->IsUnlocked()) continue;
        // Each castaway counts with the mean of its two prices: 100 and 300 add 200 to the sum.
        sum += (s->GetAbilityNextLevelPrice(eSurvivorAbility::ResourceCapacity) +
                s->GetAbilityNextLevelPrice(eSurvivorAbility::ResourceGathering)) *
               0.5;
        ++count;
    }
    // Avoids dividing by zero and lets callers tell "nobody unlocked" from a price of 0.
    if (count == 0) return std::nullopt;
    return sum / count;
}

double SurvivorsModel::GetSurvivorsMaxUpgradeAbilityPrice(eSurvivorAbility ability) const {
    double highest = 0;
    for (const auto& s : _survivors)
        if (s->IsUnlocked()) highest = std::max(highest, s->GetAbilityNextLevelPrice(ability));
    return highest;
}

bool SurvivorsModel::CanUpgradeSurvivor(const Survivor& survivor) const {
    if (!survivor.IsUnlocked() || !_storage) return false;
    const double coins = _storage->Count(eStorageItem::Soft);
    for (const auto& a : survivor.AbilitySaves()) {
        // Processing time has a condition of its own besides its price, so it is passed over while
        // that fails, however many coins there are.
        if (a.Type == eSurvivorAbility::ProcessingTime && !CanUpgradeProcessingTime()) continue;
        // One affordable ability is enough; prices are compared singly and not added up.
        if (survivor.GetAbilityNextLevelPrice(a.Type) <= coins) return true;
    }
    return false;
}

bool SurvivorsModel::CanUpgradeAnySurvivor() const {
    return std::any_of(_survivors.begin(), _survivors.end(), [this](const auto& s) { return CanUpgradeSurvivor(*s); });
}

double SurvivorsModel::CalculateResourceRateFormula(eResourceItem resource) const {
    double rate = 0;
    // Passing false keeps temporary boosts in the rate. A resource nobody works at yields 0,
    // although a single worker's rate never falls below 1.
    for (const auto& s : _survivors)
        if (s->IsAssigned() && s->AssignedResource() == resource) rate += s->GetResourceRate(false);
    return rate;
}

std::int32_t SurvivorsModel::GetNextSurvivorId(const Survivor& active) const {
    std::optional<std::int32_t> above, lowest;
    for (const auto& s : _survivors) {
        if (!s->IsUnlocked()) continue;
        if (s->Id() > active.Id() && (!above || s->Id() < *above)) above = s->Id();
        if (!lowest || s->Id() < *lowest) lowest = s->Id();
    }
    // Wraps around: with 1, 4 and 7 unlocked, 4 leads to 7 and 7 back to 1. A castaway that is the
    // only one unlocked leads to itself, and with none unlocked the given id comes back.
    return above ? *above : lowest.value_or(active.Id());
}

void SurvivorsModel::OpenNextSurvivorWindow(const Survivor& active, bool isNext) {
    Survivor* next = GetSurvivor(isNext ? GetNextSurvivorId(active) : GetPrevSurvivorId(active));
    // A model made in code (no injector) opens no window.
    auto* windows = _injector ? &_injector->Get<WindowsService>() : nullptr;
    if (!next || !windows) return;
    auto* units = &_injector->Get<UnitsModel>();
    auto request = std::make_shared<SurvivorUpgradeWindowRequest>();
    request->Survivor = next;
    request->Unit = units ? units->GetUnitBySurvivorID(next->Id()) : nullptr;
    windows->RequestWindow(std::move(request));
}

std::int32_t SurvivorsModel::GetPrevSurvivorId(const Survivor& active) const {
    std::optional<std::int32_t> below, highest;
    for (const auto& s : _survivors) {
        if (!s->IsUnlocked()) continue;
        if (s->Id() < active.Id() && (!below || s->Id() > *below)) below = s->Id();
        if (!highest || s->Id() > *highest) highest = s->Id();
    }
    // The mirror of GetNextSurvivorId: with 1, 4 and 7 unlocked, 4 leads to 1 and 1 wraps to 7.
    return below ? *below : highest.value_or(active.Id());
}

void SurvivorsModel::SetSurvivorDangerZoneStatus(std::int32_t survivorId, bool value) {
    auto it = std::find(_inDangerZone.begin(), _inDangerZone.end(), survivorId);
    if (!value) {
        if (it != _inDangerZone.end()) _inDangerZone.erase(it);
        return;
    }
    // A repeated report of the same survivor stops here, so the event comes once per entry and
    // again only after the survivor has left the zone.
    if (it != _inDangerZone.end()) return;
    _inDangerZone.push_back(survivorId);
    // Without a tutorial service the tutorial counts as not done, so the event is still raised. It
    // carries null for an id that has no live survivor.
    const bool tutorialDone = _tutorials && _tutorials->IsTutorialCompleted(eTutorials::T5_NightZone);
    if (!tutorialDone) OnSurvivorInDangerZone.Raise(GetSurvivor(survivorId));
}

void SurvivorsModel::SurvivorLevelUp() {
    // Saving comes before the event, so listeners run after the new level has been handed to the
    // save.
    SavesUpdate();
    OnSurvivorLevelUp.Raise();
    if (_audio) _audio->PlaySound(eSoundType::SurvivorRankUpGet);
}

void SurvivorsModel::SurvivorUpdateAssignStatus() {
    SavesUpdate();
    OnSurvivorUpdateAssignStatus.Raise();
}

void SurvivorsModel::SurvivorAbilityUpgraded() {
    SavesUpdate();
    OnSurvivorAbilityUpgraded.Raise();
}

}  // namespace campfire
