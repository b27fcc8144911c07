/*
 * Turns stored resources into products for two facilities, picked by eCraftingType. Construction
 * reads the configuration, loads the save, removes entries the configuration does not know, and
 * then builds slot and recipe objects next to the saved record; each step relies on the one
 * before. Once StartModelTick has subscribed, a frame update walks the saved slots, and a slot in
 * use alternates between two phases: waiting to take its inputs and counting a craft down.
 * ReplayOffline drives the same phases for time away. The saved record is the shared state:
 * setters change it in place and the next tick acts on it.
 */
#include "crafting/resources/ResourcesCraftingModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/RefineryJson.h"
#include "config/WorkbenchJson.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/CraftingReceipt.h"
#include "crafting/resources/CraftingReceiptExt.h"
#include "crafting/resources/IGearCraftingEffects.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

namespace {
// The getters return references, so a type that is neither facility needs lists that outlive the
// call.
const std::vector<CraftingSlot> kNoSlots;
const std::vector<CraftingReceipt> kNoReceipts;

// Gives the first match or null. The pointer leads into the vector, so adding or erasing entries
// can leave it dangling: finish with it before the list changes.
template <class T>
T* FindById(std::vector<T>& list, std::int32_t id) {
    for (auto& e : list)
        if (e.ID == id) return &e;
    return nullptr;
}
template <class T>
const T* FindById(const std::vector<T>& list, std::int32_t id) {
    for (const auto& e : list)
        if (e.ID == id) return &e;
    return nullptr;
}

const char* NameOf(eCraftingType type) { return type == eCraftingType::Items ? "workshop" : "refinery"; }
}  // namespace

// Static because the delegating constructor calls it before any member exists. A list that is not
// found leaves its vector empty, and CheckRanges then keeps the saved entries of that kind.
ResourcesCraftingModel::Balance ResourcesCraftingModel::ReadBalance(engine::di::Injector& injector) {
    auto& configs = injector.Get<LocalConfigsService>();
    Balance b;
    b.Refinery = configs.GetConfigFirstItem<RefineryJson, CraftingFacilityJson>();
    b.Workbench = configs.GetConfigFirstItem<WorkbenchJson, CraftingFacilityJson>();
    if (auto list = configs.GetDataList<CraftingReceiptJson>(RefineryJsonList)) b.RefineryReceipts = *list;
    if (auto list = configs.GetDataList<CraftingReceiptJson>(WorkbenchJsonList)) b.WorkbenchReceipts = *list;
    return b;
}

ResourcesCraftingModel::ResourcesCraftingModel(engine::di::Injector& injector)
    : ResourcesCraftingModel(injector, ReadBalance(injector)) {}

ResourcesCraftingModel::ResourcesCraftingModel(engine::di::Injector& injector, Balance balance)
    : ASavableModel(injector),
      _updates(injector.Get<GameUpdateProviderService>()),
      _resources(injector.Get<ResourcesModel>()),
      _observatory(injector.Get<ObservatoryModel>()),
      _gear(injector.TryGet<IGearCraftingEffects>()),  // bound by the gear, above crafting
      _random(injector.Get<CoroutineProviderService>().GetRuntime().GetRandom()),
      _balance(std::move(balance)) {
    // Needs just _balance and _resources, so it can run before the save is loaded.
    CheckConfiguration();
    // The record's members are values: a missing facility reads as a fresh, locked one already.
    SavesLoad();
    // Has to come before InitData, which looks saved entries up by ID and adds the ones it does
    // not find.
    CheckRanges();
    InitData();
}

// The frame service may be gone before the model (scenes go first); the subscription knows.
ResourcesCraftingModel::~ResourcesCraftingModel() = default;

// A negative price or time in the documents would pay the player or never end: priced and
// timed as 0 instead (a 0 craft time takes the shortest time), logged.
void ResourcesCraftingModel::CheckConfiguration() const {
    // Logs and changes nothing. The values themselves are corrected in the copies that InitSlots
    // and InitReceipts make.
    auto check = [this](eCraftingType type) {
        // The negated comparison is also true for NaN, which a plain "price < 0" would let
        // through.
        for (const auto& slot : FacilityJson(type).Slots)
            if (!(slot.UnlockPrice >= 0.0))
                engine::log::Error(std::string("CRAFTING :: ") + NameOf(type) + " slot " + std::to_string(slot.ID) + " has the price " +
                                   std::to_string(slot.UnlockPrice) + "; it is free");
        for (const auto& r : ReceiptsJson(type)) {
            const std::string what = std::string("CRAFTING :: ") + NameOf(type) + " recipe " + std::to_string(r.RecieptID);
            if (!(r.UnlockPrice >= 0.0)) engine::log::Error(what + " has a negative price; it is free");
            if (!(r.ProcessingTime >= 0.f)) engine::log::Error(what + " has a negative craft time; it takes the shortest time");
            for (const auto& in : r.Input)
                if (!_resources.GetResource(in.ResourceType))
                    engine::log::Error(what + " takes the unknown resource " + std::to_string(static_cast<int>(in.ResourceType)) +
                                       "; it never starts");
            if (!_resources.GetResource(r.Output.ResourceType))
                engine::log::Error(what + " makes the unknown resource " + std::to_string(static_cast<int>(r.Output.ResourceType)));
        }
    };
    check(eCraftingType::Refined);
    check(eCraftingType::Items);
}

const CraftingFacilityJson& ResourcesCraftingModel::FacilityJson(eCraftingType type) const {
    return type == eCraftingType::Items ? _balance.Workbench : _balance.Refinery;
}

const std::vector<CraftingReceiptJson>& ResourcesCraftingModel::ReceiptsJson(eCraftingType type) const {
    return type == eCraftingType::Items ? _balance.WorkbenchReceipts : _balance.RefineryReceipts;
}

// Any type other than Items gets the refinery's record, so the setters test IsFacility first;
// without that a wrong type would change the refinery.
CraftSaveData& ResourcesCraftingModel::Facility(eCraftingType type) {
    return type == eCraftingType::Items ? SaveData->Workbench : SaveData->Refinery;
}

const CraftSaveData& ResourcesCraftingModel::Facility(eCraftingType type) const {
    return type == eCraftingType::Items ? SaveData->Workbench : SaveData->Refinery;
}

// Slots and recipes are the configured ones, each once (so no more slots than the facility
// has); a craft takes at most its recipe's configured time (the boosts only shorten it).
void ResourcesCraftingModel::CheckRanges() {
    SaveRangeCheck check("ResourcesCraftingModelSave");
    // One year, 31,536,000 seconds: the limit for slots whose recipe gives no tighter one.
    constexpr double kLongest = 365.0 * 24 * 3600;
    for (const auto type : {eCraftingType::Refined, eCraftingType::Items}) {
        CraftSaveData* facility = &Facility(type);
        const auto& slotConfigs = FacilityJson(type).Slots;
        const auto& recipes = ReceiptsJson(type);
        // Searches the configuration itself, because the recipe objects are built later, in
        // InitReceipts.
        const auto recipeOf = [&](std::int32_t id) -> const CraftingReceiptJson* {
            for (const auto& r : recipes)
                if (r.RecieptID == id) return &r;
            return nullptr;
        };
        // A document that failed to load configures nothing: the saved entries wait for it.
        std::vector<std::int32_t> seen;
        // Keeps one entry for each configured ID. With slots 1 to 3 configured, saved IDs 1, 2, 2,
        // 7 become 1, 2, and InitSlots later adds 3 with its configured default.
        if (!slotConfigs.empty()) std::erase_if(facility->CraftSlots, [&](const SlotSaveData& slot) {
            const bool configured = std::any_of(slotConfigs.begin(), slotConfigs.end(), [&](const auto& c) { return c.ID == slot.ID; });
            if (configured && std::find(seen.begin(), seen.end(), slot.ID) == seen.end()) {
                seen.push_back(slot.ID);
                return false;
            }
            check.LeftOut("CraftSlots.ID", std::to_string(slot.ID));
            return true;
        });
        // Slot IDs and recipe IDs are separate numberings sharing this list. Without the clear,
        // recipe 1 would count as a duplicate because slot 1 was seen.
        seen.clear();
        if (!recipes.empty()) std::erase_if(facility->Receipts, [&](const ReceiptSaveData& r) {
            if (recipeOf(r.ID) && std::find(seen.begin(), seen.end(), r.ID) == seen.end()) {
                seen.push_back(r.ID);
                return false;
            }
            check.LeftOut("Receipts.ID", std::to_string(r.ID));
            return true;
        });
        for (auto& slot : facility->CraftSlots) {
            auto& info = slot.ReceiptdInfo;
            check.AtLeast("ReceiptID", info.ReceiptID, -1);
            const CraftingReceiptJson* recipe = info.ReceiptID >= 0 ? recipeOf(info.ReceiptID) : nullptr;
            // An unknown recipe is cleared just when recipes were loaded. With an empty list the
            // ID stays, as the entries above do, and the craft waits for its configuration.
            if (info.ReceiptID >= 0 && !recipe && !recipes.empty()) {
                check.Fix("ReceiptID", std::to_string(info.ReceiptID), "-1");
                info.ReceiptID = -1;
            }
            // A recipe configured at 0 seconds still runs for kShortestCraftTime, so the limit may
            // not drop below that. An infinite configured time falls back to kLongest in the next
            // check.
            const double longest =
                recipe ? std::max(static_cast<double>(CraftingReceipt::kShortestCraftTime), static_cast<double>(recipe->ProcessingTime))
                       : kLongest;
            check.Time("TimeTotal", info.TimeTotal, std::isfinite(longest) ? longest : kLongest);
            // A small overshoot below 0 is a finished craft: it stays.
            if (!std::isfinite(info.TimeLeft) || info.TimeLeft > kLongest) {
                // An infinite time would never count down. With 0 the next tick finishes the
                // craft, or tries to start one.
                check.Fix("TimeLeft", std::to_string(info.TimeLeft), "0");
                info.TimeLeft = 0.f;
            } else if (recipe && info.TimeLeft > info.TimeTotal) {
                // TimeTotal was checked just above, so it can now bound TimeLeft: 90 seconds left
                // of a 60 second craft become 60.
                check.Fix("TimeLeft", SaveRangeCheck::Text(info.TimeLeft), SaveRangeCheck::Text(info.TimeTotal));
                info.TimeLeft = info.TimeTotal;
            }
            // Without a recipe there is nothing to make, so both flags go. This also catches an ID
            // that was set to -1 a few lines up.
            if (info.ReceiptID < 0 && (slot.HasReceiptsInUse || info.CraftInProgress)) {
                check.Fix("HasReceiptsInUse", "true", "false");
                slot.HasReceiptsInUse = false;
                info.CraftInProgress = false;
            }
        }
    }
    if (check.Report()) SavesUpdate();
}

// The unlock checks read the recipe lists, so both InitReceipts calls must come before them.
void ResourcesCraftingModel::InitData() {
    InitSlots(eCraftingType::Refined);
    InitSlots(eCraftingType::Items);
    InitReceipts(eCraftingType::Refined);
    InitReceipts(eCraftingType::Items);
    CheckUnlockOrder(eCraftingType::Refined);
    CheckUnlockOrder(eCraftingType::Items);
    CheckUnlockResources();
}

// A saved entry wins over the configured default: a slot the player has unlocked stays unlocked
// even if the configuration lists it as locked.
void ResourcesCraftingModel::InitSlots(eCraftingType type) {
    auto& saved = Facility(type).CraftSlots;
    const auto& configs = FacilityJson(type).Slots;
    for (const auto& config : configs)
        if (!FindById(saved, config.ID)) {
            SlotSaveData entry;
            entry.ID = config.ID;
            entry.Unlocked = config.Unlocked;
            saved.push_back(entry);
        }
    // Built once the record holds an entry for each configured slot, so a slot object has its
    // saved counterpart from the start.
    auto& slots = type == eCraftingType::Items ? _workbenchSlots : _refinerySlots;
    slots.clear();
    // Taken by value: the corrected price goes into the slot object while _balance keeps the
    // configured one. With 0.0 as its first argument std::max also returns 0 for NaN.
    for (auto config : configs) {
        config.UnlockPrice = std::max(0.0, config.UnlockPrice);
        slots.emplace_back(config, Facility(type), type, _craftUpgradeEffects);
    }
}

void ResourcesCraftingModel::InitReceipts(eCraftingType type) {
    auto& saved = Facility(type).Receipts;
    const auto& configs = ReceiptsJson(type);
    for (const auto& config : configs)
        if (!FindById(saved, config.RecieptID)) {
            ReceiptSaveData entry;
            entry.ID = config.RecieptID;
            // Recipes with unlock order 0 are open from the start; the others wait for
            // UnlockReceipt.
            entry.Unlocked = config.UnlockOrder == 0;
            saved.push_back(entry);
        }
    auto& receipts = type == eCraftingType::Items ? _workbenchReceipts : _refineryReceipts;
    receipts.clear();
    for (auto config : configs) {
        config.UnlockPrice = std::max(0.0, config.UnlockPrice);
        config.ProcessingTime = std::max(0.f, config.ProcessingTime);
        receipts.emplace_back(std::move(config), Facility(type), type, _craftUpgradeEffects, _gear, &_observatory);
    }
}

// Recomputes the saved value from the recipes instead of relying on it. Unlocked recipes with
// order 0, 1 and 3 give 3; none unlocked gives 0.
void ResourcesCraftingModel::CheckUnlockOrder(eCraftingType type) {
    std::int32_t last = 0;
    for (const auto& r : GetReceiptsFor(type))
        if (r.IsUnlocked()) last = std::max(last, r.OrderIndex());
    Facility(type).LastUnlockedOrderID = last;
}

// Repeats after loading what UnlockReceipt does at unlock time, so that products of recipes open
// by default, which never pass through UnlockReceipt, become available too.
void ResourcesCraftingModel::CheckUnlockResources() {
    for (const auto* list : {&_refineryReceipts, &_workbenchReceipts})
        for (const auto& r : *list)
            if (r.IsUnlocked())
                if (auto* resource = _resources.GetResource(r.Output().ResourceType)) resource->Unlock();
}

// A recipe that was just set counts as well, until a tick has taken its inputs.
bool ResourcesCraftingModel::HasActiveRecipesWithoutResources(eCraftingType type) const {
    const auto& slots = Facility(type == eCraftingType::Refined ? type : eCraftingType::Items).CraftSlots;
    return std::any_of(slots.begin(), slots.end(), [](const SlotSaveData& s) {
        return s.HasReceiptsInUse && s.ReceiptdInfo.ReceiptID >= 0 && !s.ReceiptdInfo.CraftInProgress;
    });
}

bool ResourcesCraftingModel::IsCraftingNow(eCraftingType type) const {
    const auto& slots = Facility(type).CraftSlots;
    return std::any_of(slots.begin(), slots.end(), [](const SlotSaveData& s) { return s.HasReceiptsInUse && s.ReceiptdInfo.CraftInProgress; });
}

const std::vector<CraftingSlot>& ResourcesCraftingModel::GetSlotsFor(eCraftingType type) const {
    if (type == eCraftingType::Refined) return _refinerySlots;
    if (type == eCraftingType::Items) return _workbenchSlots;
    return kNoSlots;
}

const std::vector<CraftingReceipt>& ResourcesCraftingModel::GetReceiptsFor(eCraftingType type) const {
    if (type == eCraftingType::Refined) return _refineryReceipts;
    if (type == eCraftingType::Items) return _workbenchReceipts;
    return kNoReceipts;
}

// Null for an unknown ID or a type that is neither facility. The slot vectors are filled during
// construction and not resized later, so the pointer stays valid as long as the model does.
CraftingSlot* ResourcesCraftingModel::GetSlot(eCraftingType type, std::int32_t id) {
    auto& slots = type == eCraftingType::Refined ? _refinerySlots : _workbenchSlots;
    if (!IsFacility(type)) return nullptr;
    for (auto& s : slots)
        if (s.ID() == id) return &s;
    return nullptr;
}

const CraftingReceipt* ResourcesCraftingModel::GetReceipt(eCraftingType type, std::int32_t id) const {
    return CraftingReceiptExt::exGetReceipt(GetReceiptsFor(type), id);
}

// Answers from the saved record, so a locked slot, an unknown ID and a wrong type all give false.
bool ResourcesCraftingModel::IsSlotUnlocked(eCraftingType type, std::int32_t slotID) const {
    if (!IsFacility(type)) return false;
    const auto* s = FindById(Facility(type).CraftSlots, slotID);
    return s && s->Unlocked;
}

bool ResourcesCraftingModel::IsRecipeUnlocked(eCraftingType type, std::int32_t receiptID) const {
    if (!IsFacility(type)) return false;
    const auto* r = FindById(Facility(type).Receipts, receiptID);
    return r && r->Unlocked;
}

std::int32_t ResourcesCraftingModel::GetRecipeIdByResourceType(eResourceItem resource, eCraftingType type) const {
    const auto* r = GetRecipeInfo(resource, type);
    return r ? r->ID() : 0;
}

// Goes through the recipes in configured order. If two of them make the same resource, the earlier
// one is returned.
const CraftingReceipt* ResourcesCraftingModel::GetRecipeInfo(eResourceItem resource, eCraftingType type) const {
    for (const auto& r : GetReceiptsFor(type))
        if (r.Output().ResourceType == resource) return &r;
    return nullptr;
}

void ResourcesCraftingModel::UnlockFeature(eCraftingType type) {
    if (!IsFacility(type)) return;
    // Set before the event, so a handler that asks IsUnlocked already gets true.
    Facility(type).IsFeatureUnlocked = true;
    OnFeatureUnlocked.Raise(type);
    SavesUpdate();
}

// The index is the slot's configured ID, not a position in the list. No price is taken here, and
// an unknown ID changes nothing and raises no event.
void ResourcesCraftingModel::UnlockSlot(eCraftingType type, std::int32_t index) {
    if (!IsFacility(type)) return;
    auto* entry = FindById(Facility(type).CraftSlots, index);
    if (!entry) return;
    entry->Unlocked = true;
    SavesUpdate();
    OnSlotUnlocked.Raise(type, index);
}

// Here too the index is an ID and no price is taken.
void ResourcesCraftingModel::UnlockReceipt(eCraftingType type, std::int32_t index) {
    if (!IsFacility(type)) return;
    auto& facility = Facility(type);
    auto* entry = FindById(facility.Receipts, index);
    if (!entry) return;
    entry->Unlocked = true;
    // An ID can be saved without being configured while the recipe list is empty. Then just the
    // saved flag is set.
    if (const auto* r = GetReceipt(type, index)) {
        // The maximum keeps an unlock out of order from lowering the value: with 4 reached,
        // unlocking order 2 leaves 4.
        facility.LastUnlockedOrderID = std::max(facility.LastUnlockedOrderID, r->OrderIndex());
        if (auto* resource = _resources.GetResource(r->Output().ResourceType)) resource->Unlock();
    }
    SavesUpdate();
    OnReceiptUnlocked.Raise(type, index);
}

// Does not give back the inputs of a craft under way. Call TryRefundResource before it, because
// afterwards the slot no longer tells which craft was running.
bool ResourcesCraftingModel::SetReceiptToSlot(eCraftingType type, std::int32_t slotID, std::int32_t receiptID) {
    if (!IsFacility(type)) return false;
    auto& facility = Facility(type);
    auto* slot = FindById(facility.CraftSlots, slotID);
    if (!slot || !slot->Unlocked) return false;
    if (receiptID == -1) {
        slot->HasReceiptsInUse = false;
        slot->ReceiptdInfo.ReceiptID = -1;
    } else {
        const auto* entry = FindById(facility.Receipts, receiptID);
        if (!entry || !entry->Unlocked || !GetReceipt(type, receiptID)) return false;
        slot->HasReceiptsInUse = true;
        // Replaces the whole record, so progress of the former recipe is lost. TimeLeft 0 lets the
        // next tick try to take the inputs without a wait.
        slot->ReceiptdInfo = SlotReceiptdInfo{receiptID, false, 0.f, 0.f};
    }
    SavesUpdate();
    OnSlotHasNewReceipt.Raise(type, slotID);
    return true;
}

// Reads the slot without marking it as refunded, so call it once per craft and follow it with
// SetReceiptToSlot.
void ResourcesCraftingModel::TryRefundResource(eCraftingType type, std::int32_t slotID) {
    if (!IsFacility(type)) return;
    const auto* slot = FindById(Facility(type).CraftSlots, slotID);
    if (!slot || !slot->HasReceiptsInUse || !slot->ReceiptdInfo.CraftInProgress) return;
    const auto* r = GetReceipt(type, slot->ReceiptdInfo.ReceiptID);
    if (!r) return;
    for (const auto& in : r->Input()) _resources.AddResource(in.ResourceType, in.Count, true);
}

void ResourcesCraftingModel::StartModelTick() {
    // A second subscription would count each frame twice and halve the craft times.
    if (_tick) return;
    // The callback uses this. _tick is the last member declared, so it is destroyed first, ahead
    // of the lists and effects a tick works with.
    _tick = _updates.EveryFrame([this](float delta) { ModelTick(delta); });
}

void ResourcesCraftingModel::ModelTick(float delta) {
    TickFacility(eCraftingType::Refined, delta, false);
    TickFacility(eCraftingType::Items, delta, false);
}

void ResourcesCraftingModel::ModelTickByOffline(float delta) {
    TickFacility(eCraftingType::Refined, delta, true);
    TickFacility(eCraftingType::Items, delta, true);
}

void ResourcesCraftingModel::ReplayOffline(double seconds) {
    // Written as a negation so that NaN returns here too, before the cast to an integer.
    if (!(seconds >= 1.0)) return;
    // The fraction is dropped: 90.7 seconds away give 90 steps.
    const auto steps = static_cast<std::int64_t>(std::floor(seconds));
    // A direct ModelTickByOffline call may have left the flag set, so it is reset to reflect this
    // replay alone.
    _offlineChanged = false;
    for (std::int64_t i = 0; i < steps; ++i) ModelTickByOffline(1.f);
    if (_offlineChanged) SavesUpdate();
    _offlineChanged = false;
}

// Holds references into CraftSlots while it runs. The setters change entries in place and do not
// resize the list, which keeps those references valid.
void ResourcesCraftingModel::TickFacility(eCraftingType type, float delta, bool offline) {
    for (auto& slot : Facility(type).CraftSlots) {
        if (!slot.HasReceiptsInUse) continue;
        // One phase per tick: in live play a craft started in this frame begins counting in the
        // next one.
        if (slot.ReceiptdInfo.CraftInProgress)
            TickCraftProgress(type, slot, delta, offline);
        else
            TryStartCraft(type, slot, delta, offline);
        // Both phases set the ID to -1 when the recipe is unknown. Clearing the flag here takes
        // the slot out of later ticks.
        if (slot.ReceiptdInfo.ReceiptID == -1) slot.HasReceiptsInUse = false;
    }
}

void ResourcesCraftingModel::TryStartCraft(eCraftingType type, SlotSaveData& slot, float delta, bool offline) {
    auto& info = slot.ReceiptdInfo;
    // Here TimeLeft is the wait before another try. The tick that brings it to 0 or below still
    // returns: with steps of 0.1 a wait of 0.33 ends on the fourth tick and the try comes on the
    // fifth.
    if (info.TimeLeft > 0.f) {
        info.TimeLeft -= delta;
        return;
    }
    const auto* r = GetReceipt(type, info.ReceiptID);
    if (!r) {
        info.ReceiptID = -1;
        info.CraftInProgress = false;
        info.TimeLeft = kRetryDelay;
        Changed(offline);
        return;
    }
    // The whole set or nothing.
    for (const auto& in : r->Input())
        if (!_resources.CanTakeResource(in.ResourceType, in.Count)) {
            // Not reported through Changed, so a slot idling without inputs does not cause a save
            // at each retry.
            info.TimeLeft = kRetryDelay;
            return;
        }
    for (const auto& in : r->Input()) _resources.TakeResource(in.ResourceType, in.Count);
    // Sampled once per craft: TimeTotal keeps the full length while TimeLeft counts down from it.
    info.TimeLeft = info.TimeTotal = r->TimeToCraft();
    info.CraftInProgress = true;
    // The inputs are gone from storage: the slot's record must say so too, or a restart takes
    // them again.
    Changed(offline);
    // The starting step counts as craft time: 3 seconds take three steps, 3 to 2, 1 and 0. Without
    // this call they would take four, one lost for each product.
    if (offline)
        TickCraftProgress(type, slot, delta, offline);
    else
        OnCraftProcesingStarted.Raise(type, info.ReceiptID);
}

void ResourcesCraftingModel::TickCraftProgress(eCraftingType type, SlotSaveData& slot, float delta, bool offline) {
    auto& info = slot.ReceiptdInfo;
    info.TimeLeft -= delta;
    // Time past the end is not carried over. A slot finishes at most one product per tick, so a
    // craft shorter than a second still uses a whole offline step.
    if (info.TimeLeft > 0.f) return;
    if (const auto* r = GetReceipt(type, info.ReceiptID)) {
        const auto count = r->Output().Count * (CanCraftDoubleResource(type) ? 2 : 1);
        _resources.AddResource(r->Output().ResourceType, count, false);
    } else {
        info.ReceiptID = -1;
    }
    // HasReceiptsInUse and the recipe stay set, so the next tick goes to TryStartCraft and the
    // cycle repeats until the recipe is cleared.
    info.CraftInProgress = false;
    Changed(offline);
    // The ID is -1 here if the recipe was unknown and nothing was added.
    if (!offline) OnSomethingCrafted.Raise(type, info.ReceiptID);
}

// Offline a flag replaces the save: eight hours are 28,800 steps, and saving at each change would
// repeat the work. The flag is turned into a save by ReplayOffline, so a direct caller of
// ModelTickByOffline gets none.
void ResourcesCraftingModel::Changed(bool offline) {
    if (offline)
        _offlineChanged = true;
    else
        SavesUpdate();
}

// Luck is a percentage: at 25 a draw up to 25 out of 100 doubles the output, and at 100 or more
// each draw does. The test for luck above 0 comes first, since a draw of exactly 0 would otherwise
// pass with no luck at all.
bool ResourcesCraftingModel::CanCraftDoubleResource(eCraftingType type) {
    float luck = 0.f;
    if (type == eCraftingType::Refined)
        luck = _craftUpgradeEffects.RefineLuck;
    else if (type == eCraftingType::Items)
        luck = _craftUpgradeEffects.CompoundLuck;
    else
        return false;
    return luck > 0.f && _random.Range(0.f, 100.f) <= luck;
}

}  // namespace campfire
