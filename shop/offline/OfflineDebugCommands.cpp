/*
 * Registers a console command that imitates an absence with a focus loss, a clock jump and a focus
 * gain, so the ordinary offline handling runs without any waiting.
 */
#include "shop/offline/OfflineDebugCommands.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/debug/DebugConsole.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/time/Clock.h"

namespace campfire {

void OfflineDebugCommands::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The handler keeps this pointer and looks the service up on each call, so the injector must
    // outlive the registered command.
    engine::di::Injector* in = &injector;
    console.Register("offline_away", "offline_away HOURS: leaves, moves the wall clock by HOURS (may be negative) and returns",
                     [in](const std::vector<std::string>& args) -> std::string {
                         double hours = 0.0;
                         try {
                             if (args.empty()) return "offline_away needs a number of hours";
                             hours = std::stod(args[0]);
                         } catch (...) {
                             return "offline_away needs a number of hours";
                         }
                         // std::stod also accepts "nan" and "inf", hence the finite check; the
                         // limit is 8784 hours either way.
                         if (!std::isfinite(hours) || std::abs(hours) > 24.0 * 366.0) return "offline_away needs hours within a year";
                         auto& runtime = in->Get<CoroutineProviderService>().GetRuntime();
                         // The focus loss has to come before the jump, since it stores the exit
                         // time: an argument of 2 then leaves a gap of 7200 seconds.
                         runtime.SendFocus(false);
                         runtime.WallClock().Advance(hours * 3600.0);
                         runtime.SendFocus(true);
                         return "away " + std::to_string(hours) + " h";
                     });
}

}  // namespace campfire
