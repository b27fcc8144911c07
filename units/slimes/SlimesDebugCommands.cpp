/*
 * Adds four slime commands to the debug console. Each handler looks up its target through the
 * injector when the command runs, not when it is registered, and returns a line of text as its
 * answer. The two that take a number check it with ReadNumber first and answer with a usage line
 * if it does not fit.
 */
#include "units/slimes/SlimesDebugCommands.h"

#include <string>
#include <vector>

#include "core/debug/DebugConsole.h"
#include "engine/di/Injector.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/SlimesAttackStartSignal.h"

namespace campfire {

namespace {

// The whole first argument must be a number: "3" is read, while "3x" stops after one of its two
// characters and is refused. On false, out may already have been written, so callers test the
// result first.
bool ReadNumber(const std::vector<std::string>& args, float& out) {
    if (args.empty()) return false;
    try {
        std::size_t used = 0;
        out = std::stof(args[0], &used);
        return used == args[0].size();
    } catch (...) {
        return false;
    }
}

}  // namespace

void SlimesDebugCommands::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The handlers keep this pointer after RegisterCommands has returned, so the injector must
    // outlive the registered commands.
    engine::di::Injector* in = &injector;
    console.Register("slimes_start", "starts the next slime wave, as the slimes popup's start button", [in](const std::vector<std::string>&) -> std::string {
        in->Get<SlimesAttackStartSignal>().Dispatch();
        return "slime wave asked for";
    });
    console.Register("slimes_wave", "<n> makes n the current slime wave", [in](const std::vector<std::string>& args) -> std::string {
        float wave = 0.f;
        if (!ReadNumber(args, wave) || wave < 1.f) return "usage: slimes_wave <n>, n from 1";
        // The cast drops the fraction: 2.7 makes wave 2 current.
        in->Get<MapSlimesModel>().cheats_SetSlimeWave(static_cast<int>(wave));
        return "slime wave " + std::to_string(static_cast<int>(wave));
    });
    console.Register("slimes_end_wave", "sends no more groups: the wave ends once its slimes are dead", [in](const std::vector<std::string>&) -> std::string {
        in->Get<MapSlimesModel>().cheats_EndWave();
        return "slime wave ends with its slimes";
    });
    console.Register("slimes_freeze", "<seconds> freezes the campfire for that long (0 thaws it)", [in](const std::vector<std::string>& args) -> std::string {
        float seconds = 0.f;
        if (!ReadNumber(args, seconds) || seconds < 0.f) return "usage: slimes_freeze <seconds>";
        in->Get<MapSlimesModel>().cheats_SetDebuffTime(seconds);
        return "campfire frozen for " + args[0] + " s";
    });
}

}  // namespace campfire
