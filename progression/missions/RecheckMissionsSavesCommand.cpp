/*
 * Rebuilds the saved queue from the configured list: every configured id, less those already
 * claimed and the one running. It edits the model's save in place, so the list must be loaded
 * before it runs and no mission object may have been created from the record it can drop.
 */
#include "progression/missions/RecheckMissionsSavesCommand.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/missions/MissionsModel.h"

namespace campfire {

RecheckMissionsSavesCommand::RecheckMissionsSavesCommand(engine::di::Injector& injector) : _missions(injector.Get<MissionsModel>()) {}

void RecheckMissionsSavesCommand::Execute() {
    auto& save = _missions.MissionsSave();
    if (!save.Sequence || save.Sequence->IsCompleted) return;
    auto& sequence = *save.Sequence;
    std::vector<std::int32_t> configured;
    for (const auto& m : _missions.MissionsListJson()) configured.push_back(m.Id);
    std::vector<std::int32_t> remaining = configured;
    auto has = [](const std::vector<std::int32_t>& list, std::int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); };
    auto drop = [](std::vector<std::int32_t>& list, std::int32_t id) {
        if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
    };
    // Loops over a copy, because drop erases from the original list.
    for (const std::int32_t id : std::vector<std::int32_t>(sequence.CompletedMissionsList)) {
        if (has(configured, id))
            drop(remaining, id);
        else
            drop(sequence.CompletedMissionsList, id);
    }
    // The 0 for an empty list cannot let a mission through, since fits also requires the id to be
    // in remaining.
    const std::int32_t first = remaining.empty() ? 0 : remaining.front();
    if (const auto& current = save.CurrentMission) {
        const MissionJson* config = _missions.GetMissionConfig(current->Id);
        const bool fits = has(remaining, current->Id) && current->Id == first && config &&
                          static_cast<std::int32_t>(config->MissionType) == current->MissionType;
        if (fits) {
            // The running mission is not a waiting one: with ids 0 to 4, 0 and 1 claimed and 2
            // running, the queue becomes 3, 4.
            drop(remaining, current->Id);
        } else {
            engine::log::Info("MISSIONS :: the saved mission " + std::to_string(current->Id) + " no longer fits the list; the next one starts");
            save.CurrentMission = nullptr;
        }
    }
    sequence.MissionsList = std::move(remaining);
    sequence.MissionsNumber = static_cast<std::int32_t>(configured.size());
    // Covers a list that shrank to what was already claimed, where no further claim would trigger
    // the check.
    if (sequence.MissionsList.empty() && !save.CurrentMission) sequence.CheckComplete();
}

}  // namespace campfire
