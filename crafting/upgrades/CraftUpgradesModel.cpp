/*
 * Keeps the craft-upgrade tree in memory and decides which nodes are bought, open or locked. The
 * constructor loads the save, mends it, adds the nodes owned from the start and then builds the
 * nodes, in that order, because Build takes each node's bought state from the saved ids.
 * PurchaseUpgrade changes a node's state, the saved ids and the direct children together and
 * announces it through events; payment and effect are left to the caller. At start-up the lasting
 * effects of bought nodes go out again through the activation signal. Other methods answer
 * questions about the node list or open the tree window.
 */
#include "crafting/upgrades/CraftUpgradesModel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "config/CraftUpgradesConfig.h"
#include "core/analytics/AnalyticsModel.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/tutorial/ITutorialProgress.h"
#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"
#include "crafting/upgrades/CraftUpgradesWindowRequest.h"
#include "engine/log/Log.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

std::vector<CraftUpgradeJson> CraftUpgradesModel::ReadRecords(engine::di::Injector& injector) {
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<CraftUpgradeJson>();
    // A missing list becomes an empty tree, so the constructor needs no null case.
    return list ? *list : std::vector<CraftUpgradeJson>{};
}

CraftUpgradesModel::CraftUpgradesModel(engine::di::Injector& injector) : CraftUpgradesModel(injector, ReadRecords(injector)) {}

CraftUpgradesModel::CraftUpgradesModel(engine::di::Injector& injector, std::vector<CraftUpgradeJson> records)
    : ASavableModel(injector),
      _resources(injector.Get<ResourcesModel>()),
      _storage(injector.Get<StorageModel>()),
      _activate(injector.Get<ActivateCraftUpgradesSignal>()),
      _windows(&injector.Get<WindowsService>()),
      _analytics(&injector.Get<AnalyticsModel>()),
      _tutorials(injector.TryGet<ITutorialProgress>()),  // bound by the tutorials, above crafting
      _config(std::move(records)) {
    _assets = injector.Get<ConfigsProviderService>().Get<CraftUpgradesConfig>();
    // Only logged: the tree still works without looks, and Build then passes null to each node.
    if (!_assets) engine::log::Error("CRAFT UPGRADES :: no CraftUpgradesConfig; the nodes have no names or icons");
    SavesLoad();
    // Must run before the start nodes are added and before Build, so that both see a list without
    // repeated ids.
    CheckRanges();
    // Nodes owned from the first start, also when a later document adds one: no payment, no
    // analytics, stored with the next write.
    for (const auto& record : _config)
        if (record.StartState == eState::Purchased && !IsSaved(record.Id)) SaveData->PurchasedUpgrades.push_back({record.Id});
    Build();
}

// Ids no node carries stay (a later document may bring them back), as many as the tree has nodes;
// a repeated id and a scroll position that is no number are mended.
void CraftUpgradesModel::CheckRanges() {
    SaveRangeCheck check("CraftUpgradesModelSave");
    auto& bought = SaveData->PurchasedUpgrades;
    // Of ids no node carries, no more are kept than the tree has nodes.
    std::unordered_set<std::string> configured, seen;
    // The whole set is needed before the pass below can tell a known id from an unknown one.
    for (const auto& record : _config) configured.insert(record.Id);
    std::size_t unknown = 0;
    std::erase_if(bought, [&](const CraftUpgradeSave& s) {
        // The repeat test comes first, so a second copy of an unknown id does not use up a place
        // in the allowance counted below.
        if (!seen.insert(s.Id).second) {
            check.Fix("upgrades", s.Id + " twice", "once");
            return true;
        }
        // With no records at all every id would look unknown, so nothing is dropped then.
        // Otherwise the counter rises only for unknown ids: with 3 nodes in the tree and 5 unknown
        // ids saved, the first 3 stay and the last 2 are left out.
        if (_config.empty() || configured.contains(s.Id) || ++unknown <= _config.size()) return false;
        check.LeftOut("upgrades", s.Id);
        return true;
    });
    // Infinity and NaN both fail the test; each axis is mended on its own, so a good one keeps its
    // value.
    for (auto* position : {&SaveData->WindowContentPositionX, &SaveData->WindowContentPositionY})
        if (!std::isfinite(*position)) {
            check.Fix("pos", std::to_string(*position), "0");
            *position = 0.f;
        }
    if (check.Report()) SavesUpdate();
}

bool CraftUpgradesModel::IsSaved(const std::string& id) const {
    const auto& bought = SaveData->PurchasedUpgrades;
    return std::any_of(bought.begin(), bought.end(), [&](const CraftUpgradeSave& s) { return s.Id == id; });
}

// Works in two passes. The first creates every node and marks the bought ones; the second opens or
// locks the rest by their parent. One pass would not do, since a parent may stand after its child
// in the document.
void CraftUpgradesModel::Build() {
    _upgrades.clear();
    for (const auto& record : _config) {
        // A kind without a look is an error only when the config itself is there; a missing config
        // was already reported once by the constructor.
        const auto* look = _assets ? _assets->GetUpgradeByType(record.Type) : nullptr;
        if (_assets && !look)
            engine::log::Error("CRAFT UPGRADES :: no look for the kind " + std::string(EnumInfo<eCraftUpgradeType>::NameOf(record.Type)) +
                               " of node " + record.Id);
        auto node = std::make_unique<CraftUpgrade>(record, look);
        // The campfire rises once per node: re-applying one at start would raise it again.
        if (record.Type == eCraftUpgradeType::Campfire && look && !look->OneTimeEffect)
            engine::log::Error("CRAFT UPGRADES :: the Campfire kind is not marked one-time; it is treated as one-time");
        if (IsSaved(record.Id)) node->SetState(eState::Purchased);
        _upgrades.push_back(std::move(node));
    }
    for (auto& node : _upgrades) {
        if (node->State() == eState::Unlocked || node->State() == eState::Purchased) continue;
        // Only the parent's bought state matters here, and the first pass has settled it, so the
        // result does not depend on the order of the nodes.
        const auto parent = std::find_if(_upgrades.begin(), _upgrades.end(), [&](const auto& p) { return p->ID() == node->ParentID(); });
        // A root owned from the start was skipped above. A node that is not bought and names no
        // known parent keeps the state Undefined, which the purchase command refuses because it
        // wants Unlocked.
        if (parent == _upgrades.end()) {
            engine::log::Error("Craft upgrade" + node->ID() + " parent is null!");
            continue;
        }
        node->SetState((*parent)->State() == eState::Purchased ? eState::Unlocked : eState::Locked);
    }
}

// The pointers stay good as long as the model lives: Build is what clears the list, and only the
// constructor calls it.
std::vector<CraftUpgrade*> CraftUpgradesModel::Upgrades() {
    std::vector<CraftUpgrade*> list;
    for (auto& n : _upgrades) list.push_back(n.get());
    return list;
}

void CraftUpgradesModel::SetContentPosition(float x, float y) {
    SaveData->WindowContentPositionX = x;
    SaveData->WindowContentPositionY = y;
}

// Sends one node for each kind, the bought one of the highest level, all in a single dispatch.
// Bought levels 1, 3 and 2 of one kind leave just the level 3 node, so lower levels are not
// applied as well.
void CraftUpgradesModel::RecalculateUpgradesEffectsOnStart() {
    std::vector<const CraftUpgrade*> kept;
    for (const auto& node : _upgrades) {
        // One-time effects are left out, as sending them again at each start would repeat them.
        if (node->State() != eState::Purchased || node->OneTimeEffect()) continue;
        // Holds even when the look lacks the one-time flag, the case Build logs as an error.
        if (node->Type() == eCraftUpgradeType::Campfire) continue;
        const auto same = std::find_if(kept.begin(), kept.end(), [&](const CraftUpgrade* k) { return k->Type() == node->Type(); });
        // The comparison is strict, so of two nodes with equal levels the earlier in the document
        // stays.
        if (same == kept.end())
            kept.push_back(node.get());
        else if (node->Level() > (*same)->Level())
            *same = node.get();
    }
    // Nothing bought that lasts means no dispatch, so listeners never get an empty list from here.
    if (!kept.empty()) _activate.Dispatch(kept);
}

void CraftUpgradesModel::Track(const CraftUpgrade& upgrade, bool purchased) const {
    if (!_analytics) return;
    const std::string type(EnumInfo<eCraftUpgradeType>::NameOf(upgrade.Type()));
    // The campfire reports its level as the benefit; other kinds report their parameter cut to a
    // whole number, so 2.5 is sent as 2.
    const auto benefit = upgrade.Type() == eCraftUpgradeType::Campfire ? upgrade.Level() : static_cast<std::int32_t>(upgrade.Parameter());
    if (purchased)
        _analytics->TrackCraftUpgradePurchased(type, upgrade.ID(), benefit, upgrade.Level());
    else
        _analytics->TrackCraftUpgradeAvailable(type, upgrade.ID(), benefit, upgrade.Level());
}

// Checks neither state nor stock, so the caller must do both first. The new state is set before
// the events, so listeners already see the node as bought, while its id joins the save and its
// children open only afterwards.
void CraftUpgradesModel::PurchaseUpgrade(CraftUpgrade& upgrade) {
    upgrade.SetState(eState::Purchased);
    OnUpgradeStatusChanged.Raise(upgrade);
    OnUpgradePurchased.Raise(upgrade);
    // The check keeps each id in the list once, as CheckRanges expects.
    if (!IsSaved(upgrade.ID())) SaveData->PurchasedUpgrades.push_back({upgrade.ID()});
    Track(upgrade, true);
    for (auto& child : _upgrades) {
        // Only direct children open; a grandchild waits until its own parent is bought.
        if (child->ParentID() != upgrade.ID()) continue;
        child->SetState(eState::Unlocked);
        Track(*child, false);
        OnUpgradeStatusChanged.Raise(*child);
    }
    // One write at the end covers the new id, and with it a scroll position set since the last
    // write.
    SavesUpdate();
}

// Each line is compared with the stock on its own, and an exact match is enough: 10 needed and 10
// held passes. A node without cost lines can always be paid. The node's state is not looked at
// here.
bool CraftUpgradesModel::CanPurchaseUpgrade(const CraftUpgrade& upgrade) const {
    for (const auto& line : upgrade.GetRequiredResources()) {
        const auto* resource = _resources.GetResource(line.Type);
        // A resource the model does not know counts as one that cannot be paid.
        if (!resource || resource->Amount() < line.Amount) return false;
    }
    for (const auto& line : upgrade.GetRequiredCurrency())
        if (_storage.Peek(line.Type) < line.Amount) return false;
    return true;
}

// Here the state does count: a locked node that could be paid is no reason to say yes, while an
// open free node is.
bool CraftUpgradesModel::CanPurchaseAnyUpgrade() const {
    return std::any_of(_upgrades.begin(), _upgrades.end(),
                       [&](const auto& n) { return n->State() == eState::Unlocked && CanPurchaseUpgrade(*n); });
}

// Gives the first match in document order, or null, which callers must handle.
CraftUpgrade* CraftUpgradesModel::GetCraftUpgrade(eCraftUpgradeType type, int level) {
    for (auto& n : _upgrades)
        if (n->Type() == type && n->Level() == level) return n.get();
    return nullptr;
}

CraftUpgrade* CraftUpgradesModel::FindUpgrade(const std::string& id) {
    for (auto& n : _upgrades)
        if (n->ID() == id) return n.get();
    return nullptr;
}

bool CraftUpgradesModel::IsCraftUpgradePurchased(eCraftUpgradeType type, int level) const {
    return std::any_of(_upgrades.begin(), _upgrades.end(),
                       [&](const auto& n) { return n->Type() == type && n->Level() == level && n->State() == eState::Purchased; });
}

bool CraftUpgradesModel::IsCraftUpgradesFeatureUnlocked() const {
    // Without a bound tutorial progress the feature reads as locked.
    return _tutorials && _tutorials->IsTutorialCompleted(eTutorials::T3_CraftUpgrades);
}

// Anything but Locked counts, so a node that is already bought still answers true.
bool CraftUpgradesModel::HasActiveNextRegionUpgrade() const {
    return std::any_of(_upgrades.begin(), _upgrades.end(),
                       [](const auto& n) { return n->Type() == eCraftUpgradeType::NextRegion && n->State() != eState::Locked; });
}

eCraftUpgradeType CraftUpgradesModel::GetUpgradeTypeByResourceType(eResourceItem resource) {
    switch (resource) {
        case eResourceItem::IronOre: return eCraftUpgradeType::UnlockIronCollection;
        case eResourceItem::Food: return eCraftUpgradeType::UnlockFoodCollection;
        case eResourceItem::Herb: return eCraftUpgradeType::UnlockHerbCollection;
        // Stone and every resource not named above share this answer, so this mapping cannot be
        // undone for them: the reverse one below gives Stone.
        default: return eCraftUpgradeType::UnlockStoneCollection;
    }
}

eResourceItem CraftUpgradesModel::GetResourceTypeByUpgradeType(eCraftUpgradeType type) {
    switch (type) {
        case eCraftUpgradeType::UnlockStoneCollection: return eResourceItem::Stone;
        case eCraftUpgradeType::UnlockIronCollection: return eResourceItem::IronOre;
        case eCraftUpgradeType::UnlockFoodCollection: return eResourceItem::Food;
        case eCraftUpgradeType::UnlockHerbCollection: return eResourceItem::Herb;
        // Kinds that unlock no resource give Undefined, so callers can tell them apart.
        default: return eResourceItem::Undefined;
    }
}

void CraftUpgradesModel::OpenCraftUpgradeWindowWithFocus(eCraftUpgradeType type) {
    // Searches in document order and takes a locked node too, so the focus can fall on one that
    // cannot be bought yet.
    const auto it = std::find_if(_upgrades.begin(), _upgrades.end(),
                                 [&](const auto& n) { return n->Type() == type && n->State() != eState::Purchased; });
    if (it == _upgrades.end() || !_windows) return;
    auto request = std::make_shared<CraftUpgradesWindowRequest>();
    // The request holds a plain pointer; the model still owns the node.
    request->FocusUpgrade = it->get();
    if (!_windows->RequestWindow(request)) engine::log::Warning("CRAFT UPGRADES :: the upgrade tree window could not open");
}

void CraftUpgradesModel::OpenCraftUpgradeWindowWithFocus(const CraftUpgrade& upgrade) {
    if (!_windows) return;
    auto request = std::make_shared<CraftUpgradesWindowRequest>();
    request->FocusUpgrade = &upgrade;
    // This is what sets it apart from the overload by kind, which leaves the request's queue type
    // as it is.
    request->QueueType = eWindowQueueType::Force;
    if (!_windows->RequestWindow(request)) engine::log::Warning("CRAFT UPGRADES :: the upgrade tree window could not open");
}

}  // namespace campfire
