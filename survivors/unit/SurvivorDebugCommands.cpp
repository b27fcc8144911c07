/*
 * Adds console commands that assign, unassign and unlock a survivor by id. Each checks its
 * argument count, resolves the id through SurvivorOf, and then dispatches a signal rather than
 * changing the survivor itself. Every outcome handled here is returned as text for the console.
 */
#include "survivors/unit/SurvivorDebugCommands.h"

#include <string>
#include <vector>

#include "base/enums/EnumInfo.h"
#include "core/debug/DebugConsole.h"
#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "survivors/commands/SurvivorUnassignSignal.h"
#include "survivors/commands/SurvivorUnlockSignal.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

namespace {

// Whenever this returns null it has also set error, so callers can return that text directly.
Survivor* SurvivorOf(engine::di::Injector& in, const std::string& word, std::string& error) {
    auto* survivors = in.TryGet<SurvivorsModel>();  // a console line off the island answers, never throws
    if (!survivors) {
        error = "no survivors";
        return nullptr;
    }
    int id = 0;
    try {
        // stoi throws both for text without a leading number, such as "x7", and for a value
        // outside int; both end in the same message.
        id = std::stoi(word);
    } catch (...) {
        error = "not a survivor id: " + word;
        return nullptr;
    }
    Survivor* s = survivors->GetSurvivor(id);
    if (!s) error = "no survivor " + word;
    return s;
}

}  // namespace

void SurvivorDebugCommands::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The commands copy this pointer and resolve services at each call, so the injector must live
    // as long as the commands can run.
    engine::di::Injector* in = &injector;
    console.Register("assign_survivor", "<id> <resource> sends a survivor to work (Wood, Stone, IronOre, Food, Herb)",
                     [in](const std::vector<std::string>& args) -> std::string {
                         if (args.size() < 2) return "usage: assign_survivor <id> <resource>";
                         std::string error;
                         Survivor* s = SurvivorOf(*in, args[0], error);
                         if (!s) return error;
                         const auto type = EnumInfo<eResourceItem>::FromName(args[1]);
                         auto* resources = in->TryGet<ResourcesModel>();  // as the survivors: answers off the island
                         // The lookup runs only when the name is a known item and the model
                         // exists. An unknown name, an absent model and an item without a raw
                         // resource all give the same answer below.
                         RawResource* raw = type && resources ? resources->GetRawResource(*type) : nullptr;
                         if (!raw) return "not a raw resource: " + args[1];
                         in->Get<SurvivorAssignSignal>().Dispatch(s, raw);
                         return "survivor " + args[0] + " assigned to " + args[1];
                     });
    console.Register("unassign_survivor", "<id> sends a survivor back to the campfire", [in](const std::vector<std::string>& args) -> std::string {
        if (args.empty()) return "usage: unassign_survivor <id>";
        std::string error;
        Survivor* s = SurvivorOf(*in, args[0], error);
        if (!s) return error;
        in->Get<SurvivorUnassignSignal>().Dispatch(s);
        return "survivor " + args[0] + " unassigned";
    });
    console.Register("unlock_survivor", "<id> frees a tied-up survivor at once, with no dialog", [in](const std::vector<std::string>& args) -> std::string {
        if (args.empty()) return "usage: unlock_survivor <id>";
        std::string error;
        Survivor* s = SurvivorOf(*in, args[0], error);
        if (!s) return error;
        // A free survivor is answered here, so the signal is dispatched only for a locked one.
        if (s->IsUnlocked()) return "survivor " + args[0] + " is free already";
        in->Get<SurvivorUnlockSignal>().Dispatch(s->Id());
        return "survivor " + args[0] + " unlocked";
    });
}

}  // namespace campfire
