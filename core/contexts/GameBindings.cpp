/*
 * Replays stored binding functions onto a context, section by section, and builds the command
 * lists tied to the start signals. Section order matters, since later steps read what earlier ones
 * bound. Late bindings have their own entry point, which the caller invokes separately.
 */
#include "core/contexts/GameBindings.h"

#include <exception>

#include "core/signals/LifecycleSignals.h"
#include "engine/log/Log.h"

namespace campfire {

namespace {
void Each(const std::vector<GameBindings::Apply>& section, engine::di::Context& context, const char* name) {
    for (const auto& apply : section) {
        // Caught per binding, so one failure is logged and the rest of the section is still
        // applied.
        try {
            apply(context);
        } catch (const std::exception& e) {
            engine::log::Error(std::string("CONTEXT :: a binding of the ") + name + " section failed: " + e.what());
        }
    }
}
}  // namespace

void GameBindings::ApplyGameContext(engine::di::Context& context) const {
    // Record types first: the preload of the start sequence reads with them.
    Each(_records, context, "record");
    Each(_models, context, "Models");
    Each(_signals, context, "Signals");
    Each(_controllers, context, "Controllers");
    Each(_commands, context, "Commands");

    // The start sequence: in sequence, not one-shot; GameContext.Launch dispatches it once.
    auto list = context.Commands().Bind(context.Get<GameContextStartSignal>());
    // Steps are added outside Each, so an exception from one leaves this method; empty steps are
    // skipped.
    for (const auto& step : _startSteps)
        if (step) step(list);
    list.InSequence();
}

void GameBindings::ApplyLoaderChain(engine::di::Context& context) const {
    auto list = context.Commands().Bind(context.Get<LoaderContextStartSignal>());
    for (const auto& step : _loaderSteps)
        if (step) step(list);
    // Unlike the game's list, this one is marked to run once.
    list.InSequence().Once();
}

void GameBindings::ApplyLateBindings(engine::di::Context& context) const { Each(_late, context, "late"); }

}  // namespace campfire
