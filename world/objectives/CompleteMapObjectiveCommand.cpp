/*
 * Pays for one objective and completes it, in a fixed order: look it up, check the whole price,
 * take it, grant the rewards, mark it completed and play the sound. Each refusal returns before
 * the stock is touched. The caller gets no result, so a later step such as RebuildNavMeshCommand
 * reads Completed to learn whether it went through.
 */
#include "world/objectives/CompleteMapObjectiveCommand.h"

#include <map>

#include "core/audio/AudioService.h"
#include "engine/log/Log.h"
#include "world/storage/StorageModel.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

CompleteMapObjectiveCommand::CompleteMapObjectiveCommand(engine::di::Injector& injector, const std::int32_t& objectiveId)
    : ObjectiveID(objectiveId),
      _objectives(injector.Get<MapObjectivesModel>()),
      _storage(injector.Get<StorageModel>()),
      _resources(injector.Get<ResourcesModel>()),
      _audio(&injector.Get<AudioService>()) {}

void CompleteMapObjectiveCommand::Execute() {
    // Finds registered objectives only, so one that is configured but has no view cannot be paid
    // for.
    const auto* objective = _objectives.GetObjective(ObjectiveID);
    if (!objective) {
        engine::log::Warning("OBJECTIVES :: objective " + std::to_string(ObjectiveID) + " is not on the map; nothing is completed");
        return;
    }
    // A repeated request must not charge the player or grant the rewards twice.
    if (objective->Completed()) return;
    // The price as a whole: an item named twice must be there twice over.
    const auto& require = objective->Require();
    // Two entries of 5 for the same currency add up to 10 here; checked one by one, a stock of 5
    // would pass both.
    std::map<eStorageItem, double> currencies;
    std::map<eResourceItem, double> resources;
    for (const auto& c : require.Currency) currencies[c.Type] += c.Count;
    for (const auto& r : require.Resource) resources[r.Type] += r.Count;
    bool payable = true;
    for (const auto& [type, count] : currencies) payable = payable && _storage.Count(type) >= count;
    for (const auto& [type, count] : resources) payable = payable && _resources.ResourceAmount(type) >= count;
    if (!payable) {
        engine::log::Warning("OBJECTIVES :: objective " + std::to_string(ObjectiveID) + " cannot be paid; it stays open");
        return;
    }
    // Taken entry by entry, which comes to the same sums that were just checked.
    for (const auto& c : require.Currency) _storage.Take(c.Type, c.Count);
    for (const auto& r : require.Resource) _resources.TakeResource(r.Type, r.Count);
    if (const auto& reward = objective->Rewards()) {
        for (const auto& c : reward->Currency) _storage.Add(c.Type, c.Count, false);
        for (const auto& r : reward->Resource) _resources.AddResource(r.Type, r.Count, false);
    }
    _objectives.CompleteObjective(ObjectiveID);
    if (_audio) _audio->PlaySound(eSoundType::ConstructionDone);
}

}  // namespace campfire
