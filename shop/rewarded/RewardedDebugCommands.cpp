/*
 * Registers the console command that asks the rewarded model for a video; the reply comes back at
 * once, while the outcome goes to the log from the show's callback.
 */
#include "shop/rewarded/RewardedDebugCommands.h"

#include <string>
#include <vector>

#include "core/debug/DebugConsole.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "shop/rewarded/RewardedModel.h"

namespace campfire {

void RewardedDebugCommands::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The handler outlives this call, so the injector must live as long as the command can run;
    // the model is looked up on each run.
    engine::di::Injector* in = &injector;
    console.Register("rv_show", "shows a rewarded video (a held ad ticket first) and says whether it was granted",
                     [in](const std::vector<std::string>&) -> std::string {
                         auto& rewarded = in->Get<RewardedModel>();
                         rewarded.TryShowRewarded(eRewardedPlacement::test_cheat_panel, true, [](RVDisplayInfo info) {
                             engine::log::Info(std::string("ADS :: debug video: ") + (info.IsRewardGranted ? "granted" : "not granted") +
                                               (info.UsedAdTicket ? " (an ad ticket)" : "") + (info.HasInternet ? "" : " (no internet)"));
                         });
                         // Readiness is read after the request, and with a ticket the callback has
                         // already run by now.
                         return rewarded.IsRewardedReady() ? "video asked for" : "video asked for; none is loaded yet";
                     });
}

}  // namespace campfire
