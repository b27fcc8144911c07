/*
 * Registers a console command that parses an optional kind and subtype and dispatches
 * ShowGachaLootBoxSignal with them.
 */
#include "pickaxe/lootboxes/LootBoxDebugCommands.h"

#include <string>
#include <vector>

#include "core/debug/DebugConsole.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/di/Injector.h"

namespace campfire {

void LootBoxDebugCommands::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The stored command keeps this pointer, so the injector must outlive the console's use of it;
    // the signal is looked up on each run, not at registration.
    engine::di::Injector* in = &injector;
    console.Register("lootbox_open", "<kind> [subtype] opens a loot box (Pickaxe CommonBox by default), as a reward does",
                     [in](const std::vector<std::string>& args) -> std::string {
                         eLootBoxType type = eLootBoxType::Pickaxe;
                         eLootBoxSubtype subtype = eLootBoxSubtype::CommonBox;
                         // Arguments go by position, so a subtype needs a kind before it. With
                         // none, type and subtype keep Pickaxe and CommonBox; an unknown name
                         // returns its message before anything is dispatched, and arguments past
                         // the second are ignored.
                         if (!args.empty()) {
                             const auto kind = EnumInfo<eLootBoxType>::FromName(args[0]);
                             if (!kind) return "unknown loot box kind: " + args[0];
                             type = *kind;
                         }
                         if (args.size() > 1) {
                             const auto sub = EnumInfo<eLootBoxSubtype>::FromName(args[1]);
                             if (!sub) return "unknown loot box subtype: " + args[1];
                             subtype = *sub;
                         }
                         in->Get<ShowGachaLootBoxSignal>().Dispatch(type, subtype);
                         return "loot box " + std::string(EnumInfo<eLootBoxType>::NameOf(type)) + " / " + std::string(EnumInfo<eLootBoxSubtype>::NameOf(subtype)) +
                                " opened";
                     });
}

}  // namespace campfire
