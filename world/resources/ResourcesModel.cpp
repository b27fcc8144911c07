/*
 * Loads the stored stock, completes it from the configuration and wraps each save entry in a
 * run-time resource that answers queries and takes changes. The constructors end in Start, which
 * loads, repairs and then builds, in that order, because the run-time objects share the entries
 * found in SaveData at that moment. Changes go through the model rather than straight to a
 * Resource, so that the save is scheduled and the events are raised. Lookups for an unknown type
 * return null or a neutral value, and changes to one do nothing.
 */
#include "world/resources/ResourcesModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/ResourcesAssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "engine/log/Log.h"
#include "base/json/TryEnum.h"
#include "base/utils/UsableCount.h"
#include "base/utils/RoundingExtensions.h"
#include "world/resources/ISalesRevenuesEffects.h"

namespace campfire {

namespace {

// A missing list is logged and treated as empty. Entries already in the save still become
// resources then, only without a configuration, so their base price is 0.
std::vector<ResourcesJson> ReadConfigs(engine::di::Injector& injector) {
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<ResourcesJson>();
    if (!list) {
        engine::log::Error("RESOURCES :: the \"Resources\" document is missing or unreadable; storage starts with no resources");
        return {};
    }
    return *list;
}

const ResourcesAssetsConfig* FindAssets(engine::di::Injector& injector) {
    // The document itself may be missing (content): then no icons or names.
    return injector.Get<ConfigsProviderService>().Get<ResourcesAssetsConfig>();
}

// Must run before anything reads the entries, since the searches and repairs in CheckSaves
// dereference each pointer unchecked.
template <class Save>
void DropNullEntries(std::vector<std::shared_ptr<Save>>& list) {
    const auto removed = std::erase_if(list, [](const auto& e) { return !e; });
    if (removed > 0) engine::log::Warning("RESOURCES :: empty resource entries in the save were left out");
}

// A linear search in list order. If a type occurs twice, the earlier entry wins, and in _resources
// that means raw before refined before item.
template <class T>
T* FirstOf(const std::vector<T*>& list, eResourceItem type) {
    for (auto* r : list)
        if (r->ResourceType() == type) return r;
    return nullptr;
}

// The enum's text, used in log lines and as the display name of a resource without assets.
std::string Name(eResourceItem type) { return TryEnum<eResourceItem>::Text(type); }

}  // namespace

// The members are filled before Start runs in the body, because Start already needs the
// configurations, the assets and the boost objects that are handed to each resource.
ResourcesModel::ResourcesModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _configs(ReadConfigs(injector)),
      _assets(FindAssets(injector)),
      // Bound by the gear, above world; without it sales earn no gear bonus.
      _gearEffects(injector.TryGet<ISalesRevenuesEffects>()) {
    Start();
}

// Takes its data from the caller but runs the same Start, so loading and repair behave as in the
// game. The assets and gear pointers may be null; they are kept, not owned, and must outlive the
// model.
ResourcesModel::ResourcesModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines,
                               std::vector<ResourcesJson> configs, const ResourcesAssetsConfig* assets,
                               const ISalesRevenuesEffects* gearEffects)
    : ASavableModel(saves, coroutines), _configs(std::move(configs)), _assets(assets), _gearEffects(gearEffects) {
    Start();
}

// Runs once, from either constructor. Unnamed configurations go first, so that CheckSaves creates
// no entry of type Undefined for them.
void ResourcesModel::Start() {
    // A configuration entry that names no resource cannot be stored or sold.
    const auto unnamed = std::erase_if(_configs, [](const ResourcesJson& c) { return c.ResourceType == eResourceItem::Undefined; });
    if (unnamed > 0)
        engine::log::Warning("RESOURCES :: " + std::to_string(unnamed) +
                             " entries of \"Resources\" name no known resource and were left out");
    SavesLoad();
    CheckSaves();
    // Last, because an entry added to the save after this point would have no run-time object and
    // could not be found by GetResource.
    CreateResources();
}

// Brings the loaded record in line with the configuration: null entries are dropped, missing
// resources are added, and unusable amounts are reset. Entries whose configuration is gone are
// kept, so the player's stock survives a resource being taken out of the document.
void ResourcesModel::CheckSaves() {
    auto& save = *SaveData;
    DropNullEntries(save.RawResources);
    DropNullEntries(save.RefinedResources);
    DropNullEntries(save.ItemResources);
    // Compares the type only, so a type listed twice under one subtype still gets a single entry.
    auto has = [](const auto& list, eResourceItem type) {
        return std::any_of(list.begin(), list.end(), [type](const auto& e) { return e->Type == type; });
    };
    for (const auto& config : _configs) {
        switch (config.ResourceSubtype) {
            case eResourceSubtype::Raw:
                // Raw resources need their own save type, which is why this case cannot share the
                // code of the next one. The new entry starts locked with amount 0.
                if (!has(save.RawResources, config.ResourceType)) {
                    auto entry = std::make_shared<RawResourceSave>();
                    entry->Type = config.ResourceType;
                    entry->Subtype = config.ResourceSubtype;
                    save.RawResources.push_back(std::move(entry));
                }
                break;
            case eResourceSubtype::Refined:
            case eResourceSubtype::Item: {
                // Refined and item entries have the same save type, so one branch serves both and
                // only the target list differs. It must be a reference: the new entry has to land
                // in the save, not in a copy.
                auto& list = config.ResourceSubtype == eResourceSubtype::Refined ? save.RefinedResources : save.ItemResources;
                if (!has(list, config.ResourceType)) {
                    auto entry = std::make_shared<ResourceSave>();
                    entry->Type = config.ResourceType;
                    entry->Subtype = config.ResourceSubtype;
                    list.push_back(std::move(entry));
                }
                break;
            }
            default:
                engine::log::Warning("RESOURCES :: " + Name(config.ResourceType) + " has subtype " +
                                     std::to_string(static_cast<int>(config.ResourceSubtype)) +
                                     ", which is none of ours; it is left out");
                break;
        }
    }
    // A stored amount below 0 (or not a number) can only come from a damaged document.
    auto repair = [](ResourceSave& e) {
        if (!UsableCount::Is(e.Amount)) {
            engine::log::Warning("RESOURCES :: the stored amount of " + Name(e.Type) + " was unusable; it is 0 now");
            e.Amount = 0;
        }
    };
    // The repair comes before the range check, so that check sees usable numbers.
    for (auto& e : save.RawResources) repair(*e);
    for (auto& e : save.RefinedResources) repair(*e);
    for (auto& e : save.ItemResources) repair(*e);
    // Nor more than could ever have been gathered.
    SaveRangeCheck check("ResourcesModelSave");
    for (auto& e : save.RawResources) check.Count("amt", e->Amount);
    for (auto& e : save.RefinedResources) check.Count("amt", e->Amount);
    for (auto& e : save.ItemResources) check.Count("amt", e->Amount);
    if (check.Report()) SavesUpdate();
}

// Returns a copy of the first entry for the type, so a later duplicate has no effect on the price.
std::optional<ResourcesJson> ResourcesModel::ConfigOf(eResourceItem type) const {
    for (const auto& c : _configs)
        if (c.ResourceType == type) return c;
    return std::nullopt;
}

// Falls back to the enum's text when the document or the entry is missing, which gives the
// resource a name but no icon and leaves IsUnlocked false.
Resource::Assets ResourcesModel::AssetsOf(eResourceItem type) const {
    Resource::Assets out;
    if (const auto* a = _assets ? _assets->GetResourceAssetsByType(type) : nullptr) {
        out.Name = a->Name;
        out.SmallUiIcon = a->SmallUiIcon;
        out.IsUnlocked = a->IsUnlocked;
    } else {
        out.Name = Name(type);
    }
    return out;
}

// Builds one object per save entry. _owned holds the lifetime, while the other lists hold plain
// pointers into it; they must be cleared and refilled together or they would dangle.
void ResourcesModel::CreateResources() {
    _owned.clear();
    _resources.clear();
    _raw.clear();
    _refined.clear();
    _items.clear();
    for (const auto& save : SaveData->RawResources) {
        auto assets = AssetsOf(save->Type);
        // Assets can open a raw resource from the start. The flag is only ever raised here, so a
        // resource the player has unlocked stays unlocked even if the assets say otherwise. It
        // must be read before the assets are moved into the resource.
        if (assets.IsUnlocked && !save->IsUnlocked) save->IsUnlocked = true;
        auto r = std::make_unique<RawResource>(save, ConfigOf(save->Type), std::move(assets), _craftUpgradeEffects, _gearEffects);
        // The plain pointers are taken first, because r is empty once it has been moved into
        // _owned.
        _raw.push_back(r.get());
        _resources.push_back(r.get());
        _owned.push_back(std::move(r));
    }
    for (const auto& save : SaveData->RefinedResources) {
        auto r = std::make_unique<RefinedResource>(save, ConfigOf(save->Type), AssetsOf(save->Type), _craftUpgradeEffects, _gearEffects);
        _refined.push_back(r.get());
        _resources.push_back(r.get());
        _owned.push_back(std::move(r));
    }
    for (const auto& save : SaveData->ItemResources) {
        auto r = std::make_unique<ItemResource>(save, ConfigOf(save->Type), AssetsOf(save->Type), _craftUpgradeEffects, _gearEffects);
        _items.push_back(r.get());
        _resources.push_back(r.get());
        _owned.push_back(std::move(r));
    }
}

bool ResourcesModel::IsUsableCount(const char* operation, eResourceItem type, double count) {
    // Every add and take asks: the resource's name is spelled only for the warning.
    if (UsableCount::Is(count)) return true;
    return UsableCount::Check("RESOURCES ::", operation, count, "of " + Name(type), "amounts are never negative");
}

// A first delivery also unlocks the resource. The stock receives the rounded count, while
// OnAddResource passes on the count as given. Events come after the change, so a listener that
// asks for the amount sees the new one.
void ResourcesModel::AddResource(eResourceItem resourceType, double count, bool wasRefund) {
    Resource* resource = GetResource(resourceType);
    if (!resource) return;
    if (!IsUsableCount("add", resourceType, count)) return;
    if (!resource->IsUnlocked()) resource->Unlock();
    resource->AddResource(RoundingExtensions::RoundToNearest(count));
    SavesUpdate();
    OnResourceUpdated.Raise(resourceType);
    OnAddResource.Raise(resourceType, count, wasRefund);
}

// Does not refuse a count above the stock: the resource stops at 0 and OnSpendResource still
// reports the requested count. With 3 stored, taking 5 leaves 0 and reports 5, so callers that
// must pay in full ask CanTakeResource first.
void ResourcesModel::TakeResource(eResourceItem resourceType, double count) {
    Resource* resource = GetResource(resourceType);
    if (!resource) return;
    if (!IsUsableCount("take", resourceType, count)) return;
    resource->TakeResource(count);
    SavesUpdate();
    OnResourceUpdated.Raise(resourceType);
    OnSpendResource.Raise(resourceType, count);
}

// Taking exactly what is stored is allowed; an unknown resource gives false even for a count of 0.
bool ResourcesModel::CanTakeResource(eResourceItem resourceType, double count) const {
    const Resource* resource = GetResource(resourceType);
    return resource && count <= resource->Amount();
}

double ResourcesModel::ResourceAmount(eResourceItem resourceType) const {
    const Resource* resource = GetResource(resourceType);
    return resource ? resource->Amount() : 0;
}

// Raises no event, unlike an unlock through AddResource, which is followed by OnResourceUpdated.
void ResourcesModel::UnlockResource(eResourceItem resourceType) {
    Resource* resource = GetResource(resourceType);
    if (!resource) return;
    resource->Unlock();
    SavesUpdate();
}

bool ResourcesModel::IsResourceUnlocked(eResourceItem resourceType) const {
    const Resource* resource = GetResource(resourceType);
    return resource && resource->IsUnlocked();
}

// Raw is also the answer for an unknown type, so this cannot tell whether a resource exists;
// GetResource can.
eResourceSubtype ResourcesModel::GetResourceSubtype(eResourceItem resourceType) const {
    const Resource* resource = GetResource(resourceType);
    return resource ? resource->ResourceSubtype() : eResourceSubtype::Raw;
}

std::string ResourcesModel::GetResourceIcon(eResourceItem resourceType) const {
    const Resource* resource = GetResource(resourceType);
    return resource ? resource->ResourceIcon() : std::string();
}

// The returned pointers belong to the model. The typed variants search their own list, so a
// refined type asked for as raw gives null.
Resource* ResourcesModel::GetResource(eResourceItem type) const { return FirstOf(_resources, type); }
RawResource* ResourcesModel::GetRawResource(eResourceItem type) const { return FirstOf(_raw, type); }
RefinedResource* ResourcesModel::GetRefinedResource(eResourceItem type) const { return FirstOf(_refined, type); }
ItemResource* ResourcesModel::GetItemResource(eResourceItem type) const { return FirstOf(_items, type); }

// Filters by the subtype stored in each entry, whereas the three getters below go by the list the
// entry was saved in.
std::vector<Resource*> ResourcesModel::GetResourcesListBySubtype(eResourceSubtype subtype) const {
    std::vector<Resource*> out;
    for (auto* r : _resources)
        if (r->ResourceSubtype() == subtype) out.push_back(r);
    return out;
}

std::vector<RawResource*> ResourcesModel::RawResources() const { return _raw; }
std::vector<RefinedResource*> ResourcesModel::RefinedResources() const { return _refined; }
std::vector<ItemResource*> ResourcesModel::ItemResources() const { return _items; }

void ResourcesModel::UpdateAssignResource(eResourceItem resourceType) {
    // Its list of workers changed: written with the next save, as the survivors' records are.
    SavesUpdate();
    OnResourceAssignUpdated.Raise(resourceType);
}

// Only announces the sale. The stock is changed by a separate TakeResource, as SellResourceCommand
// does just before it.
void ResourcesModel::EventResourceSell(eResourceItem resourceType, double amount) { OnResourceSell.Raise(resourceType, amount); }

}  // namespace campfire
